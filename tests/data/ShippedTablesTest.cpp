/*
 * Parses the tables in assets/tables with the game's own readers after sealing them as game
 * resources. The fixture hands its engine the language table and the song tables, so both tests go
 * through name hashing, decryption and parsing. One test holds each song table to unique ids and
 * audio names; the other loads one language after another and compares its texts with the English
 * ones. Both open a log capture first and end by requiring that no error was logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/LangEnum.h"
#include "data/LanguagesManager.h"
#include "data/SongDataManager.h"
#include "data/TableParser.h"
#include "tests/data/SealedTable.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

const char* const kSongTables[] = {
    "SongData_Android",    "SongData_Android_a",        "SongData_Android_ar",
    "SongData_Android_es", "SongData_Android_pt",       "SongData_Android_ru",
    "SongData_Android_th", "SongData_Android_tw_jp_kr", "SongData_Android_vn",
};

std::string ShippedText(const std::string& name) {
    // Three parent steps lead from this source file through tests/data and tests to the directory
    // that holds assets.
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                      "assets" / "tables" / (name + ".tsv");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open leaves the stream in a failed state, which still shows after the read. The
    // check does not stop the test, so an empty text goes on to be sealed.
    EXPECT_TRUE(in) << "cannot read " << file;
    return text.str();
}

// The shipped tables, packed the way the game finds them.
class ShippedTablesTest : public ::testing::Test {
protected:
    static test::TestEngine::ResourceFiles Tables() {
        test::TestEngine::ResourceFiles files{
            test::SealedTable("Languages", ShippedText("Languages"))};
        for (const char* name : kSongTables)
            files.push_back(test::SealedTable(name, ShippedText(name)));
        return files;
    }
    ShippedTablesTest() : engine_(Tables()) {}

    test::TestEngine engine_;
};

TEST_F(ShippedTablesTest, SongTablesReadWithUniqueIdsAndAudioNames) {
    test::LogCapture log;
    for (const char* name : kSongTables) {
        TableError error;
        const auto songs = TableParser::Parse<SongData>(name, &error);
        ASSERT_TRUE(songs) << name << ": " << error.message << " " << error.detail;
        EXPECT_GE(songs->size(), 3u) << name;  // first song, first suggestion, gift song
        // New sets for each table: the same song may stand in several tables, but only once in
        // one.
        std::set<int> ids;
        std::set<int> sortIds;
        std::set<std::string> audio;
        for (const SongData& song : *songs) {
            EXPECT_TRUE(ids.insert(song.SongId).second) << name << " SongId " << song.SongId;
            EXPECT_TRUE(sortIds.insert(song.SortId).second) << name << " SortId " << song.SortId;
            EXPECT_TRUE(audio.insert(song.MP3).second) << name << " MP3 " << song.MP3;
        }
    }
    // The catalogue of this run indexes its table without a complaint.
    SongDataManager& catalogue = SongDataManager::Instance();
    catalogue.Reload();
    EXPECT_GT(catalogue.GetAllCount(), 0);
    // The sizes agree only if every row got a key of its own.
    EXPECT_EQ(catalogue.SondIdDic.size(), static_cast<std::size_t>(catalogue.GetAllCount()));
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
}

TEST_F(ShippedTablesTest, EveryLanguageHasEveryText) {
    test::LogCapture log;
    LanguagesManager languages;
    languages.Initialize("Languages", "English");
    std::vector<std::string> expected;
    // The values below LangEnum::All are taken as the languages, and the supported list must name
    // them in that order.
    for (int i = 0; i < static_cast<int>(LangEnum::All); ++i)
        expected.emplace_back(ToString(static_cast<LangEnum>(i)));
    ASSERT_EQ(languages.SupportedList(), expected);
    // Held by value, because the Initialize calls below replace the loaded texts.
    const LanguagesManager::TextMap english = languages.GetAllItem();
    EXPECT_GT(english.size(), 100u);

    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FALSE(languages.SupportedListShow()[i].empty()) << expected[i];
        languages.Initialize("Languages", expected[i]);
        const LanguagesManager::TextMap& texts = languages.GetAllItem();
        // Equal size plus every English key found means that both key sets are the same.
        EXPECT_EQ(texts.size(), english.size()) << expected[i];
        for (const auto& [key, text] : english) {
            const auto it = texts.find(key);
            ASSERT_NE(it, texts.end()) << expected[i] << " " << key;
            EXPECT_FALSE(it->second.empty()) << expected[i] << " " << key;
        }
    }
    // Keys the code asks for by name.
    for (const char* key :
         {"Loading...", "guide_tips1", "guide_tips4", "Easy", "Normal", "Hard", "mad", "best_score",
          "Free", "Day", "new_skin", "tap_to_open", "tap_to_claim", "network_error", "ad_not_ready",
          "not_enough_coins", "not_enough_tickets", "not_enough_diamond", "net_connection_failed"})
        EXPECT_TRUE(english.contains(key)) << key;
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace cadence
