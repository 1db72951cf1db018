/*
 * Generates charts from the fixture songs and tests what must hold for them: they read back
 * unchanged, can be played, follow the music, use the whole range of notes and grow with
 * difficulty. The local Generate takes a song's table row, replaces its difficulty and returns the
 * rows, which the tests then inspect directly or pass to ChartChecker. Event times go through Ms
 * first, so that they can be compared exactly with the times in the rows. Several tests group road
 * rows by StartTime, because tiles with the same time form one landing.
 */
#include "tools/chartgen/ChartGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "data/TableParser.h"
#include "tools/chartgen/ChartChecker.h"
#include "tools/chartgen/ChartWriter.h"
#include "tools/chartgen/tests/ChartFixtures.h"

namespace cadence::chartgen {
namespace {

using test::Fixture;
using test::FixtureSongs;
using test::Items;
using test::TableParams;

constexpr int kBarrier = 5;

// The codes that are tiles to land on: plain (2), colour change (6) and sliding (7). Every other
// code is treated as an item or a barrier.
bool IsRoad(int code) {
    return code == 2 || code == 6 || code == 7;
}

PlayLimits LimitsFor(const SongParams& params) {
    PlayLimits limits;
    limits.slideSpeed = params.SlideSpeed();
    return limits;
}

// Keeps the song's own road speed and swaps only the difficulty, so charts of one song at
// different difficulties stay comparable.
std::vector<MusicNoteData> Generate(const SongEvents& song, int difficulty,
                                    const ItemCatalog& items = Items()) {
    SongParams params = TableParams(song.name);
    params.difficulty = difficulty;
    return ChartGenerator::Generate(song, params, items, LimitsFor(params));
}

// getline yields no extra empty line after a final newline, so the result can be used to count the
// table's rows.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Rounds to whole milliseconds: sample 22051 at 44100 Hz is 500.02 ms and becomes 500. Floats hold
// whole numbers of this size exactly, which is what makes the set lookups and == comparisons on
// times below work.
float Ms(const SongEvents& song, std::int64_t sample) {
    return static_cast<float>(std::llround(sample * 1000.0 / song.sampleRate));
}

TEST(ChartGeneratorTest, WrittenChartReadsBackThroughTheGameParserSortedByTime) {
    // The expected header is built from the parser's own field list, so a field added to the table
    // is expected in the written chart as well.
    std::string names;
    for (const TableField<MusicNoteData>& field : MusicNoteData::TableFields())
        names += (names.empty() ? "" : "\t") + std::string(field.name);
    for (const std::string& name : FixtureSongs()) {
        SCOPED_TRACE(name);
        const std::vector<MusicNoteData> rows =
            Generate(Fixture(name), TableParams(name).difficulty);
        const std::string text = ChartWriter::Write(rows);
        const std::vector<std::string> lines = Lines(text);
        // A caption, the header and at least one note.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], names);

        TableError error;
        const auto parsed = TableParser::ParseValue<MusicNoteData>(text, &error);
        ASSERT_TRUE(parsed.has_value()) << error.message;
        ASSERT_EQ(parsed->size(), rows.size());
        EXPECT_EQ(parsed->size(), lines.size() - 2);
        EXPECT_TRUE(
            std::is_sorted(parsed->begin(), parsed->end(),
                           [](const auto& a, const auto& b) { return a.StartTime < b.StartTime; }));
        // The chart may not start inside the 2 s lead-in, which ChartChecker also rejects.
        EXPECT_GE(parsed->front().StartTime, 2000.0f);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const MusicNoteData& a = rows[i];
            const MusicNoteData& b = (*parsed)[i];
            // The comparison is exact on purpose: a value that the writer rounds or shortens would
            // make the game play something other than what was generated.
            ASSERT_TRUE(a.Line == b.Line && a.StartTime == b.StartTime && a.EndTime == b.EndTime &&
                        a.Duration == b.Duration && a.IsHit == b.IsHit && a.Volume == b.Volume)
                << "row " << i + 3;
        }
    }
}

TEST(ChartGeneratorTest, ChartsArePlayableAtEveryDifficultyWithRoomToSpare) {
    for (const std::string& name : FixtureSongs()) {
        const SongEvents song = Fixture(name);
        for (int difficulty = 0; difficulty <= 3; ++difficulty) {
            SCOPED_TRACE(name + " difficulty " + std::to_string(difficulty));
            const std::vector<MusicNoteData> rows = Generate(song, difficulty);
            PlayLimits limits = LimitsFor(TableParams(name));
            // A quarter of the finger limit and three times the margin still leave a way
            // through: the intended line is far from what the check allows.
            for (const auto& [speed, margin] : {std::pair{limits.fingerSpeed, limits.margin},
                                                std::pair{limits.fingerSpeed / 4, 0.3}}) {
                // The list of pairs is built once, before the first pass, so overwriting `limits`
                // here doesn't alter the quarter speed used in the second pass.
                limits.fingerSpeed = speed;
                limits.margin = margin;
                // The twin code has to be passed, or the checker would treat the split as a plain
                // gem and not count the pause in steering.
                const ChartChecker::Report report =
                    ChartChecker::Check(rows, Items().codes, limits, Items().twin);
                for (const ChartChecker::Issue& issue : report.issues)
                    ADD_FAILURE() << issue.time << " ms: " << issue.message;
            }
        }
    }
}

// Collects the times the song offers and requires each row to fall on one of them. Barriers are
// held to snares, claps and hats; items need the onset of some event; tiles may also use a bare
// beat.
TEST(ChartGeneratorTest, NotesLieOnTheSongsOwnEvents) {
    using Kind = SongEvents::Kind;
    for (const std::string& name : FixtureSongs()) {
        SCOPED_TRACE(name);
        const SongEvents song = Fixture(name);
        std::set<float> beats;
        std::set<float> onsets;
        std::set<float> noteEnds;
        std::set<float> hits;  // snares, claps, hats
        for (const SongEvents::Beat& beat : song.beats)
            beats.insert(Ms(song, beat.sample));
        for (const SongEvents::Event& event : song.events) {
            onsets.insert(Ms(song, event.sample));
            // Only Note events supply end times, so a long tile or gem must stop where some held
            // note stops.
            if (event.kind == Kind::Note)
                noteEnds.insert(Ms(song, event.sample + event.durationSamples));
            if (event.kind == Kind::Snare || event.kind == Kind::Clap || event.kind == Kind::Hat)
                hits.insert(Ms(song, event.sample));
        }
        for (const MusicNoteData& row : Generate(song, TableParams(name).difficulty)) {
            SCOPED_TRACE(row.StartTime);
            if (row.IsHit == kBarrier) {
                EXPECT_TRUE(hits.contains(row.StartTime));
                continue;
            }
            EXPECT_TRUE(onsets.contains(row.StartTime) ||
                        (IsRoad(row.IsHit) && beats.contains(row.StartTime)));
            // An EndTime of 0 marks a note without length, so there is no end to look up.
            if (row.EndTime != 0) {
                EXPECT_TRUE(noteEnds.contains(row.EndTime));
            }
        }
    }
}

TEST(ChartGeneratorTest, SectionsChangeColourAndChordsSpreadAcrossTheRoad) {
    for (const std::string& name : FixtureSongs()) {
        SCOPED_TRACE(name);
        const SongEvents song = Fixture(name);
        std::set<float> chords;
        for (const SongEvents::Event& event : song.events)
            if (event.kind == SongEvents::Kind::Chord) chords.insert(Ms(song, event.sample));
        const std::vector<MusicNoteData> rows = Generate(song, TableParams(name).difficulty);
        std::map<float, std::vector<int>> road;  // time -> Line of every road row
        for (const MusicNoteData& row : rows)
            if (IsRoad(row.IsHit)) road[row.StartTime].push_back(row.Line);

        for (const SongEvents::Section& section : song.sections) {
            const float start = Ms(song, section.sample);
            // Finds the first tile at or after the section's start; the one before it must be the
            // colour tile. With tiles at 3000, 3400 and 4100 and a section at 4000, `after` is
            // 4100 and the tile at 3400 needs code 6.
            const auto after = road.lower_bound(start);
            // Skipped when no tile comes before the section, as at the start of a song, or none
            // follows it. This also keeps std::prev from stepping in front of the first entry.
            if (after == road.begin() || after == road.end()) continue;
            const float before = std::prev(after)->first;
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [before](const MusicNoteData& r) {
                return r.StartTime == before && r.IsHit == 6;
            })) << section.name;
        }
        for (const auto& [time, lines] : road) {
            SCOPED_TRACE(time);
            // Single tiles may lie anywhere; the chord and lane rules concern landings of several
            // tiles.
            if (lines.size() == 1) continue;
            EXPECT_TRUE(chords.contains(time));
            // Sorted because rows with equal times may list their lanes in any order, and the
            // difference below must come out positive.
            std::vector<int> sorted = lines;
            std::sort(sorted.begin(), sorted.end());
            if (sorted.size() == 2)
                EXPECT_EQ(sorted[1] - sorted[0], 154);  // neighbours, judged as one pair
            else
                EXPECT_EQ(sorted, (std::vector<int>{102, 256, 410}));
        }
    }
}

// Counts are summed over all fixture songs and difficulties, so a kind of note has to turn up in
// at least one chart, not in each.
TEST(ChartGeneratorTest, EveryKindOfNoteTheTablesOfferIsUsed) {
    std::map<int, std::size_t> codes;
    std::size_t longNotes = 0, pairs = 0, triples = 0, longGems = 0, gates = 0;
    for (const std::string& name : FixtureSongs()) {
        const SongEvents song = Fixture(name);
        for (int difficulty = 0; difficulty <= 3; ++difficulty) {
            std::map<std::pair<float, int>, std::size_t> perTime;  // (time, road?) -> rows
            for (const MusicNoteData& row : Generate(song, difficulty)) {
                ++codes[row.IsHit];
                longNotes += IsRoad(row.IsHit) && row.EndTime != 0;
                longGems += row.IsHit == 0 && row.EndTime != 0;
                // The second part of the key keeps kinds apart at the same moment: 0 for items, 1
                // for tiles, 2 for barriers. Without it a tile with a gem on it would count as a
                // pair.
                ++perTime[{row.StartTime, IsRoad(row.IsHit) ? 1 : row.IsHit == kBarrier ? 2 : 0}];
            }
            for (const auto& [key, count] : perTime) {
                pairs += key.second == 1 && count == 2;
                triples += key.second == 1 && count == 3;
                // Two barriers at one time make a gate.
                gates += key.second == 2 && count == 2;
            }
        }
    }
    // Indexing the map creates a zero entry for a code that never occurred, so a missing kind
    // fails the expectation instead of going unnoticed.
    for (const int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_GT(codes[code], 0u) << "IsHit " << code;
    EXPECT_GT(longNotes, 0u);
    EXPECT_GT(pairs, 0u);
    EXPECT_GT(triples, 0u);
    EXPECT_GT(longGems, 0u);
    EXPECT_GT(gates, 0u);
}

// Jumps more than 15 % off the chart's most common jump: syncopation, skipped beats,
// two-beat hops.
std::size_t OffPulseJumps(const std::vector<MusicNoteData>& chart) {
    std::vector<std::pair<float, float>> road;  // take-offs: start and end
    // Tiles side by side share a start time and count as one take-off. Looking at the last entry
    // is enough because the rows are sorted by time.
    for (const MusicNoteData& row : chart)
        if (IsRoad(row.IsHit) && (road.empty() || road.back().first != row.StartTime))
            road.push_back({row.StartTime, row.EndTime});
    std::vector<double> jumps;
    // A plain tile's jump lasts until the next tile starts. For a long note its own length is used
    // instead: one from 4000 to 5000 gives 1000, wherever the next tile lies. The last tile has no
    // successor and is left out.
    for (std::size_t i = 0; i + 1 < road.size(); ++i)
        jumps.push_back((road[i].second != 0 ? road[i].second : road[i + 1].first) - road[i].first);
    // The tolerance is a share of `b`, so the order of the arguments matters: the reference value
    // goes second.
    auto near = [](double a, double b, double share) { return std::abs(a - b) <= share * b; };
    // The common jump is the one with the most others within 1 % of it, itself included. On a tie
    // the earliest stays, because only a larger count replaces it.
    double common = 0;
    std::ptrdiff_t most = 0;
    for (const double jump : jumps) {
        // Jumps a millisecond apart are the same jump.
        const auto n = std::count_if(jumps.begin(), jumps.end(),
                                     [&](double other) { return near(other, jump, 0.01); });
        if (n > most) {
            most = n;
            common = jump;
        }
    }
    // With a common jump of 500 ms the tolerance is 75 ms: 560 still counts as on the pulse, 580
    // and 250 don't. An empty chart gives 0.
    return static_cast<std::size_t>(std::count_if(
        jumps.begin(), jumps.end(), [&](double jump) { return !near(jump, common, 0.15); }));
}

// Harder charts are busier and wider and break the pulse more often. An off-beat tile takes
// the place of the beats around it, so the tile count may dip from one step to the next.
TEST(ChartGeneratorTest, DensitySpreadAndRhythmRiseWithDifficulty) {
    for (const std::string& name : FixtureSongs()) {
        const SongEvents song = Fixture(name);
        std::vector<std::size_t> rows;
        std::vector<std::size_t> tiles;
        std::vector<std::size_t> offPulse;
        std::vector<int> spread;
        for (int difficulty = 0; difficulty <= 3; ++difficulty) {
            const std::vector<MusicNoteData> chart = Generate(song, difficulty);
            // Run only for its counts, so the default limits do; playability has its own test.
            const ChartChecker::Stats stats = ChartChecker::Check(chart, Items().codes).stats;
            rows.push_back(stats.rows);
            tiles.push_back(stats.tiles);
            offPulse.push_back(OffPulseJumps(chart));
            // How far single tiles stray from the centre (side tiles sit on fixed lanes).
            std::map<float, std::vector<int>> road;
            for (const MusicNoteData& row : chart)
                if (IsRoad(row.IsHit)) road[row.StartTime].push_back(row.Line);
            int widest = 0;
            // Distance is measured in Line units from the centre at 256, so a lone tile at 330
            // gives 74. Landings with several tiles are left out, as their outer lanes would hide
            // the difference between difficulties.
            for (const auto& [time, lines] : road)
                if (lines.size() == 1) widest = std::max(widest, std::abs(lines[0] - 256));
            spread.push_back(widest);
        }
        SCOPED_TRACE(name);
        // is_sorted accepts equal neighbours: the row count may stay level from one difficulty to
        // the next but must not fall.
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
        for (int difficulty = 1; difficulty <= 3; ++difficulty)
            EXPECT_GT(offPulse[difficulty], offPulse[0]) << difficulty;
        // Difficulty 3 is compared with 0 alone, in the loop above, so it may have fewer off-pulse
        // jumps than 2.
        EXPECT_GE(offPulse[2], offPulse[1]);
        EXPECT_TRUE(std::is_sorted(spread.begin(), spread.end()));
        // Integer arithmetic: from 100 rows at the lowest difficulty, the highest needs at least
        // 133.
        EXPECT_GE(rows.back(), rows.front() * 4 / 3);
        EXPECT_GT(tiles.back(), tiles.front());
    }
}

// Each chart is built from a freshly loaded event file, so equal output can't come from sharing
// one object.
TEST(ChartGeneratorTest, SameEventsGiveTheSameBytes) {
    for (const std::string& name : FixtureSongs()) {
        SCOPED_TRACE(name);
        const int difficulty = TableParams(name).difficulty;
        const std::string first = ChartWriter::Write(Generate(Fixture(name), difficulty));
        EXPECT_EQ(ChartWriter::Write(Generate(Fixture(name), difficulty)), first);
        // The seed is the song's name: the same music under another name is laid out anew.
        SongEvents renamed = Fixture(name);
        renamed.name = "other";
        // The parameters are looked up under the original name and the generator is called
        // directly, because the local Generate would search the table for "other". That leaves the
        // name as the only difference between the two charts.
        SongParams params = TableParams(name);
        EXPECT_NE(ChartWriter::Write(
                      ChartGenerator::Generate(renamed, params, Items(), LimitsFor(params))),
                  first);
    }
}

TEST(ChartGeneratorTest, ItemKindsFollowTheItemTable) {
    // Without coin, accent, colour and split records the chart uses none of their codes and
    // stays playable.
    ItemCatalog plain;
    // Leaves out 1, 4, 8 and 9, the codes of the coin, accent, colour and twin records checked at
    // the end of this test.
    plain.codes = {0, 2, 3, 5, 6, 7};
    const SongEvents song = Fixture("neon_avenue");
    const std::vector<MusicNoteData> rows = Generate(song, 3, plain);
    for (const MusicNoteData& row : rows)
        EXPECT_TRUE(plain.codes.contains(row.IsHit)) << row.StartTime;
    EXPECT_TRUE(ChartChecker::Check(rows, plain.codes).Playable());

    EXPECT_EQ(Items().coin, 1);
    EXPECT_EQ(Items().accent, 4);
    EXPECT_EQ(Items().colour, 8);
    EXPECT_EQ(Items().twin, 9);
    EXPECT_EQ(Items().codes, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ChartGeneratorTest, SongRowsAndBrokenEventFilesAreReported) {
    std::vector<SongData> songs(2);
    songs[0].Note = "slow";
    songs[0].DifficultyLevel = 2;
    songs[0].Speed = 0;
    songs[1].Note = "fast";
    // Above the highest difficulty; the lookup is expected to bring it down to 3.
    songs[1].DifficultyLevel = 7;
    songs[1].Speed = 15;
    const auto slow = SongParams::Find(songs, "slow");
    ASSERT_TRUE(slow.has_value());
    EXPECT_EQ(slow->difficulty, 2);
    EXPECT_EQ(slow->speed, 10);  // 0 means the default road speed
    EXPECT_EQ(SongParams::Find(songs, "fast")->difficulty, 3);
    EXPECT_DOUBLE_EQ(SongParams::Find(songs, "fast")->SlideSpeed(), 1.5);
    EXPECT_FALSE(SongParams::Find(songs, "missing").has_value());

    // Each broken input is paired with a piece of the message it must produce. The last three all
    // have an empty beat list, yet only one expects "no beats": a bad sample rate or tempo has to
    // be reported even when the beats are missing too.
    const std::pair<const char*, const char*> broken[] = {
        {"{", "parse error"},
        {R"({"name":"x","bpm":100,"sampleRate":44100,"beatsPerBar":4,"length":1,
             "sections":[],"events":[]})",
         "beats"},
        {R"({"name":"x","bpm":100,"sampleRate":0,"beatsPerBar":4,"length":1,
             "sections":[],"beats":[],"events":[]})",
         "must be positive"},
        {R"({"name":"x","bpm":100,"sampleRate":44100,"beatsPerBar":4,"length":1,
             "sections":[],"beats":[],"events":[]})",
         "no beats"},
        {R"({"name":"x","bpm":1e-9,"sampleRate":44100,"beatsPerBar":4,"length":1,
             "sections":[],"beats":[],"events":[]})",
         "bpm 1e-09 is not in 20..400"},
    };
    for (const auto& [json, fragment] : broken) {
        SCOPED_TRACE(json);
        try {
            SongEvents::Parse(json);
            // Reached only when Parse returns normally, which means the broken input was taken as
            // valid.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace cadence::chartgen
