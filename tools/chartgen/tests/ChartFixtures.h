/*
 * Gives the chart tests their input: note events of the fixture songs, the item catalogue and the
 * song parameters, read from directories that the build passes in as CHARTGEN_FIXTURES and
 * CHARTGEN_TABLES. Events are loaded afresh on each call, so a test may change its copy, while the
 * tables are parsed once and kept in function-local statics.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/ActorData.h"
#include "data/SongData.h"
#include "data/TableParser.h"
#include "tools/chartgen/ItemCatalog.h"
#include "tools/chartgen/SongEvents.h"
#include "tools/chartgen/SongParams.h"

namespace cadence::chartgen::test {

// Trimmed note-event files of three songs: a slow easy one, a fast insane one and a swung
// one.
inline const std::vector<std::string>& FixtureSongs() {
    static const std::vector<std::string> kSongs = {"neon_avenue", "skyline_sprint", "brass_tacks"};
    return kSongs;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string FixturePath(const std::string& song) {
    return std::string(CHARTGEN_FIXTURES) + "/" + song + ".events.json";
}

inline SongEvents Fixture(const std::string& song) {
    return SongEvents::Load(FixturePath(song));
}

inline std::string TablePath(const std::string& table) {
    return std::string(CHARTGEN_TABLES) + "/" + table + ".tsv";
}

inline const ItemCatalog& Items() {
    // Parsed on first use and then shared by reference for the rest of the run.
    static const ItemCatalog kItems =
        ItemCatalog::FromRecords(*TableParser::ParseValue<ActorData>(ReadText(TablePath("Item"))));
    return kItems;
}

// The song's row of the real song table.
inline SongParams TableParams(const std::string& song) {
    // The rows are kept between calls, but the parameters are returned by value, so a test can
    // override the difficulty without touching other tests. A song missing from the table makes
    // value() throw.
    static const std::vector<SongData> kSongs =
        *TableParser::ParseValue<SongData>(ReadText(TablePath("SongData_Android")));
    return SongParams::Find(kSongs, song).value();
}

}  // namespace cadence::chartgen::test
