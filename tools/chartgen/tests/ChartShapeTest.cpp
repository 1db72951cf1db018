// Whether charts follow the shape of a song: a made-up song with off-beat drums, a drumless
// breakdown between two drops and a fading outro, so each planner fault shows plainly.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/chartgen/ChartChecker.h"
#include "tools/chartgen/ChartGenerator.h"
#include "tools/chartgen/SongEnergy.h"
#include "tools/chartgen/tests/ChartFixtures.h"

namespace cadence::chartgen {
namespace {

using Json = nlohmann::json;

constexpr int kRate = 44100;
constexpr int kBeat = 22050;  // 120 BPM
constexpr int kBar = 4 * kBeat;

struct Section {
    const char* name;
    int bars;
    bool drums;
};

// intro, drop, breakdown, drop, outro. The drops play a kick on 1 and 3, a snare on 2 and 4,
// off-beat kicks on the "and" of 2 and 4, and eighth-note hats; the breakdown only a pad
// and a soft melody; the outro a kick on each downbeat while it fades.
const Section kSections[] = {{"intro", 4, true},
                             {"drop", 8, true},
                             {"breakdown", 8, false},
                             {"drop2", 8, true},
                             {"outro", 4, true}};

Json Event(const char* type, std::int64_t sample, float velocity) {
    return {{"type", type}, {"sample", sample}, {"velocity", velocity}};
}

Json Note(const char* role, std::int64_t sample, int pitch, std::int64_t length) {
    Json note = Event("note", sample, 0.6f);
    note["role"] = role;
    note["pitch"] = pitch;
    note["durationSamples"] = length;
    note["held"] = length >= kBeat;
    return note;
}

void AddBar(Json& events, const Section& section, std::int64_t bar) {
    const std::string name = section.name;
    if (name == "breakdown") {
        events.push_back(Note("chords", bar, 60, kBar));
        for (int beat = 0; beat < 4; beat += 2)
            events.push_back(Note("lead", bar + beat * kBeat, 72 + beat, 2 * kBeat));
        return;
    }
    if (name == "intro" || name == "outro") {
        events.push_back(Event("kick", bar, 0.8f));
        events.push_back(Note("bass", bar, 40, kBeat));
        return;
    }
    for (int beat = 0; beat < 4; ++beat) {
        const std::int64_t at = bar + beat * kBeat;
        events.push_back(Event(beat % 2 == 0 ? "kick" : "snare", at, 0.9f));
        events.push_back(Event("hat", at, 0.5f));
        events.push_back(Event("hat", at + kBeat / 2, 0.5f));
        if (beat % 2 == 1) events.push_back(Event("kick", at + kBeat / 2, 1.0f));
        events.push_back(Note("bass", at, 40 + beat, kBeat / 2));
    }
}

SongEvents ShapedSong() {
    Json song = {{"name", "shaped"}, {"bpm", 120.0}, {"sampleRate", kRate}, {"beatsPerBar", 4}};
    Json sections = Json::array(), beats = Json::array(), events = Json::array();
    int bar = 0;
    for (const Section& section : kSections) {
        const std::int64_t start = static_cast<std::int64_t>(bar) * kBar;
        sections.push_back({{"name", section.name},
                            {"sample", start},
                            {"endSample", start + section.bars * kBar},
                            {"firstBar", bar},
                            {"bars", section.bars}});
        for (int b = 0; b < section.bars; ++b, ++bar) {
            for (int beat = 0; beat < 4; ++beat)
                beats.push_back({{"sample", static_cast<std::int64_t>(bar) * kBar + beat * kBeat},
                                 {"bar", bar},
                                 {"beat", beat}});
            AddBar(events, section, static_cast<std::int64_t>(bar) * kBar);
        }
    }
    song["length"] = static_cast<double>(bar) * kBar / kRate;
    song["sections"] = sections;
    song["beats"] = beats;
    song["events"] = events;
    return SongEvents::Parse(song.dump());
}

// The tiles the ball takes off from, as samples.
std::vector<std::int64_t> TakeOffs(const SongEvents& song, int difficulty) {
    SongParams params;
    params.difficulty = difficulty;
    std::vector<std::int64_t> tiles;
    for (const MusicNoteData& row :
         ChartGenerator::Generate(song, params, test::Items(), PlayLimits{})) {
        const bool road = row.IsHit == 2 || row.IsHit == 6 || row.IsHit == 7;
        const std::int64_t sample = std::llround(row.StartTime / 1000.0 * kRate);
        if (road && (tiles.empty() || tiles.back() != sample)) tiles.push_back(sample);
    }
    return tiles;
}

int OffBeat(const std::vector<std::int64_t>& tiles) {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                          [](std::int64_t s) { return s % kBeat == kBeat / 2; }));
}

double PerBar(const std::vector<std::int64_t>& tiles, const SongEvents::Section& section) {
    const auto n = std::count_if(tiles.begin(), tiles.end(), [&](std::int64_t s) {
        return s >= section.sample && s < section.endSample;
    });
    return static_cast<double>(n) / section.bars;
}

TEST(ChartShapeTest, OffBeatDrumsCarryTilesFromNormalUpAndNeverOnEasy) {
    const SongEvents song = ShapedSong();
    EXPECT_EQ(OffBeat(TakeOffs(song, 0)), 0);
    std::vector<int> offBeat;
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        offBeat.push_back(OffBeat(TakeOffs(song, difficulty)));
    EXPECT_GT(offBeat[0], 0);
    // Hard has at least one off-beat kick per four-bar phrase of the drops.
    EXPECT_GE(offBeat[1], 4);
    EXPECT_TRUE(std::is_sorted(offBeat.begin(), offBeat.end()));
}

TEST(ChartShapeTest, TheBreakdownIsSparserThanTheDrops) {
    const SongEvents song = ShapedSong();
    const SongEnergy energy(song);
    EXPECT_EQ(energy.Levels()[2], 0.0);  // the breakdown is the quietest section
    EXPECT_EQ(energy.Levels()[1], 1.0);
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE(difficulty);
        const std::vector<std::int64_t> tiles = TakeOffs(song, difficulty);
        const double breakdown = PerBar(tiles, song.sections[2]);
        EXPECT_LT(breakdown, PerBar(tiles, song.sections[1]));
        EXPECT_LT(breakdown, PerBar(tiles, song.sections[3]));
        EXPECT_GT(breakdown, 0.0);
    }
}

// A ghost snare a thirty-second before every downbeat of the drops: the kick on the downbeat
// sounds in its tail and is hardly heard, so no tile lands there on any difficulty.
TEST(ChartShapeTest, NoTileLandsInTheRingOfADrumHit) {
    SongEvents song = ShapedSong();
    std::vector<std::int64_t> ghosts;
    for (const SongEvents::Section& section : song.sections) {
        if (std::string(section.name).rfind("drop", 0) != 0) continue;
        for (std::int64_t bar = section.sample; bar < section.endSample; bar += kBar) {
            SongEvents::Event ghost;
            ghost.kind = SongEvents::Kind::Snare;
            ghost.sample = bar - kBeat / 8;
            ghost.velocity = 0.4f;
            song.events.push_back(ghost);
            ghosts.push_back(ghost.sample);
        }
    }
    std::stable_sort(
        song.events.begin(), song.events.end(),
        [](const SongEvents::Event& a, const SongEvents::Event& b) { return a.sample < b.sample; });
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        const std::vector<std::int64_t> tiles = TakeOffs(song, difficulty);
        for (const std::int64_t ghost : ghosts)
            EXPECT_FALSE(std::binary_search(tiles.begin(), tiles.end(), ghost + kBeat / 8))
                << "difficulty " << difficulty << ", downbeat at " << ghost + kBeat / 8;
        // The drops still carry their share of tiles.
        EXPECT_GT(PerBar(tiles, song.sections[1]), PerBar(tiles, song.sections[2]));
    }
}

TEST(ChartShapeTest, TheLastTileIsTheDownbeatThatOpensTheFade) {
    const SongEvents song = ShapedSong();
    const std::int64_t fade = song.sections.back().sample;
    EXPECT_EQ(SongEnergy::ChartEnd(song, kRate), fade);
    for (int difficulty = 0; difficulty <= 3; ++difficulty)
        EXPECT_EQ(TakeOffs(song, difficulty).back(), fade) << difficulty;

    // Without a fading outro the chart ends on the last downbeat a second before the end.
    SongEvents plain = song;
    plain.sections.back().name = "coda";
    EXPECT_EQ(SongEnergy::ChartEnd(plain, kRate), song.BarSample(31));
}

}  // namespace
}  // namespace cadence::chartgen
