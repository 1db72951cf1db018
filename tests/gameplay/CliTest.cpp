#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "gameplay/round/HitScore.h"
#include "tests/gameplay/GameplayWorld.h"
#include "tests/support/TestServers.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

// Runs the real binary of this build (build/cadence beside build/tests/) with `args`; stderr
// goes to `errors`.
Outcome Cadence(const std::string& args, const std::filesystem::path& errors = "/dev/null") {
    const std::filesystem::path binary =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "cadence";
    const std::string command = binary.string() + " " + args + " 2>" + errors.string();
    Outcome run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Twelve tiles 0.5 s apart swinging across the road, two gems between them, a barrier
// beside the road's middle.
std::vector<test::Note> SmallChart() {
    std::vector<test::Note> notes;
    for (int i = 0; i < 12; ++i)
        notes.push_back({256 + (i % 3 - 1) * 90, 1000 + 500 * i, 0, 2});
    notes.push_back({300, 2250, 0, 0});
    notes.push_back({200, 3750, 0, 0});
    notes.push_back({256, 4800, 0, 5});
    std::stable_sort(notes.begin(), notes.end(),
                     [](const auto& a, const auto& b) { return a.startMs < b.startMs; });
    return notes;
}

// The frame pacings a round must not depend on: common screen rates and a jittery device.
const char* const kPacings[] = {"--fixed-dt 0.0333333", "--fixed-dt 0.0166667",
                                "--fixed-dt 0.00833333", "--fixed-dt 0.00694444", "--jitter 7"};

// What a round's judgements gave, without what depends on the frames themselves.
nlohmann::json Judged(const nlohmann::json& report) {
    nlohmann::json judged;
    for (const char* key : {"hits", "misses", "score", "coins", "stars", "max_combo", "deaths"})
        judged[key] = report[key];
    return judged;
}

class CliTest : public ::testing::Test {
protected:
    CliTest() { content_.AddChart("chart_2", test::ChartText(SmallChart())); }

    // A round on a fresh profile (the first-play guide runs first).
    nlohmann::json Play(const std::string& bot, const std::string& extra = "",
                        const std::string& report = "-") {
        test::TempDir data;
        const Outcome run = Cadence("--headless --content-dir " + content_.contentDir().string() +
                                    " --data-dir " + data.path().string() + " --song 2 --bot " +
                                    bot + " --report " + report + " " + extra);
        EXPECT_EQ(run.status, 0) << run.out;
        return nlohmann::json::parse(run.out, nullptr, false);
    }

    static nlohmann::json WithoutTimes(nlohmann::json report) {
        report.erase("update_us");
        return report;
    }

    test::GameContent content_;
};

TEST_F(CliTest, PerfectBotFinishesWithTheExpectedScore) {
    const nlohmann::json report = Play("perfect");
    ASSERT_TRUE(report.is_object());
    // 11 landings (tile 0 is only taken off from) and 2 gems, all perfect, in one combo.
    int expected = 0;
    for (int combo = 1; combo <= 13; ++combo)
        expected += HitScore::PointsFor(combo);
    EXPECT_EQ(report["score"], expected);
    EXPECT_EQ(report["hits"], 13);
    EXPECT_EQ(report["misses"], 0);
    EXPECT_EQ(report["max_combo"], 13);
    EXPECT_EQ(report["deaths"], 0);
    EXPECT_EQ(report["stars"], 3);
    EXPECT_EQ(report["coins"], 5 * 3);  // difficulty 1: five end coins worth 3 each
    EXPECT_GT(report["frames"].get<int>(), 0);
    for (const char* key : {"median", "p99", "max"})
        EXPECT_GT(report["update_us"][key].get<double>(), 0.0) << key;
}

TEST_F(CliTest, DieAtMissesThatTileOnce) {
    // Tile 5 lies at 3.5 s; before it come four landings and the gem at 2.25 s.
    const nlohmann::json declined = Play("die-at=5");
    EXPECT_EQ(declined["deaths"], 1);
    EXPECT_EQ(declined["hits"], 5);
    EXPECT_NEAR(declined["game_time"].get<double>(), 3.45, 1.0 / 60);
    EXPECT_EQ(declined["stars"], 1);

    EXPECT_EQ(declined["misses"], 0);  // a death is not a miss
    EXPECT_EQ(declined["coins"], 0);

    // The death tile's landing is judged on the revive and the combo runs on through the
    // death: the round scores like an unbroken one, with every star and the end coins.
    const nlohmann::json revived = Play("die-at=5", "--revive ticket");
    const nlohmann::json perfect = Play("perfect");
    EXPECT_EQ(revived["deaths"], 1);
    EXPECT_EQ(revived["hits"], 13);
    EXPECT_EQ(revived["max_combo"], 13);
    for (const char* key : {"score", "misses", "stars", "coins"})
        EXPECT_EQ(revived[key], perfect[key]) << key;
}

// The death tile, and what came before it, do not depend on the frames.
TEST_F(CliTest, DieAtDiesOnTheSameTileAtEveryFrameRate) {
    for (const char* pacing : kPacings) {
        SCOPED_TRACE(pacing);
        const nlohmann::json report = Play("die-at=5", pacing);
        EXPECT_EQ(report["deaths"], 1);
        EXPECT_EQ(report["hits"], 5);  // four landings and the gem at 2.25 s
        EXPECT_EQ(report["stars"], 1);
        // The landing on tile 5 (at 3.5 s) is judged 0.05 s early, in the frame that gets there.
        EXPECT_GE(report["game_time"].get<double>(), 3.45 - 1e-4);
        EXPECT_LT(report["game_time"].get<double>(), 3.45 + 0.1 + 1e-4);
    }
}

// A long item, hops one frame long at 30, 60 and 144 frames a second, a gem between two
// frames and two gems in one frame: the same round at every pacing.
TEST_F(CliTest, AHandWrittenChartPlaysTheSameAtEveryFrameRate) {
    test::TempDir dir;
    test::WriteFile(dir / "chart.tsv", test::ChartText({{256, 1000, 0, 2},
                                                        {256, 1500, 0, 2},
                                                        {256, 2000, 0, 2},
                                                        {300, 2033, 0, 2},
                                                        {256, 2050, 0, 2},
                                                        {220, 2057, 0, 2},
                                                        {256, 2500, 0, 2},
                                                        {330, 2508, 0, 0},
                                                        {256, 3000, 0, 2},
                                                        {256, 3000, 4000, 0},
                                                        {240, 4200, 0, 0},
                                                        {280, 4210, 0, 0},
                                                        {256, 4500, 0, 2},
                                                        {256, 5000, 0, 2}}));
    for (const char* pacing : kPacings) {
        SCOPED_TRACE(pacing);
        const nlohmann::json report =
            Play("perfect", std::string(pacing) + " --chart " + (dir / "chart.tsv").string());
        // Nine landings, three gems and five judgements of the long item.
        EXPECT_EQ(report["hits"], 9 + 3 + 5);
        EXPECT_EQ(report["misses"], 0);
        EXPECT_EQ(report["deaths"], 0);
        EXPECT_EQ(report["stars"], 3);
        EXPECT_EQ(report["max_combo"], 17);
    }
}

// Gems at the two walls 30 ms apart: 1.4 units in that time is more than a finger moves
// (4 screen widths a second drive the ball 28 units a second), so the bot misses one,
// unless its finger is let go any distance in a frame.
TEST_F(CliTest, TheBotsFingerMovesAtAPersonsSpeed) {
    test::TempDir dir;
    test::WriteFile(
        dir / "chart.tsv",
        test::ChartText(
            {{256, 1000, 0, 2}, {50, 2000, 0, 0}, {460, 2030, 0, 0}, {256, 3000, 0, 2}}));
    const std::string chart = " --chart " + (dir / "chart.tsv").string();
    EXPECT_EQ(Play("perfect", chart)["misses"], 1);
    EXPECT_EQ(Play("perfect", chart + " --finger-speed 0")["misses"], 0);
    EXPECT_EQ(Play("perfect", chart + " --finger-speed 100")["misses"], 0);
}

// Tile 0 is only taken off from and the road has tiles 0 to 11: such a bot would never die.
TEST_F(CliTest, DieAtATileThatCannotBeMissedIsRefused) {
    for (const auto& [tile, says] : {std::pair{"0", "tile 0 is where the ball first takes off"},
                                     {"12", "the road has tiles 0 to 11 only"}}) {
        test::TempDir data;
        const Outcome run =
            Cadence("--headless --content-dir " + content_.contentDir().string() + " --data-dir " +
                        data.path().string() + " --song 2 --bot die-at=" + tile,
                    data / "errors");
        EXPECT_EQ(run.status, 2) << tile;
        EXPECT_TRUE(run.out.empty()) << tile;
        std::ifstream errors(data / "errors");
        const std::string text((std::istreambuf_iterator<char>(errors)), {});
        EXPECT_NE(text.find(std::string("die-at=") + tile + " never dies: " + says),
                  std::string::npos)
            << text;
    }
}

TEST_F(CliTest, TheSameSeedPlaysTheSameRound) {
    const nlohmann::json first = WithoutTimes(Play("random:11", "--revive ticket"));
    const nlohmann::json second = WithoutTimes(Play("random:11", "--revive ticket"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 9u);
    int differs = 0;
    for (const char* seed : {"random:1", "random:2", "random:4"})
        differs += WithoutTimes(Play(seed, "--revive ticket")) != first ? 1 : 0;
    EXPECT_GT(differs, 0);  // the seed does steer the bot
}

TEST_F(CliTest, PlainChartFileAndReportFile) {
    test::TempDir dir;
    test::WriteFile(dir / "chart.tsv", test::ChartText({{256, 1000, 0, 2}, {256, 1500, 0, 2}}));
    const nlohmann::json report =
        Play("perfect", "--chart " + (dir / "chart.tsv").string(), (dir / "report.json").string());
    EXPECT_TRUE(report.is_discarded());  // nothing on stdout
    std::ifstream in(dir / "report.json");
    const nlohmann::json written = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(written["hits"], 1);
    EXPECT_EQ(written["score"], 5);
}

TEST_F(CliTest, ListSongsPrintsTheSongTableInOrder) {
    test::TempDir data;
    const Outcome run = Cadence("--list-songs --content-dir " + content_.contentDir().string() +
                                " --data-dir " + data.path().string());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1\tOne\n2\tTwo\n3\tThree\n4\tFour\n");
}

// Runs that cannot do their work say why and fail, rather than print nothing and succeed.
TEST_F(CliTest, MissingContentFailsWithAClearMessage) {
    test::TempDir data;
    struct Case {
        std::string args;
        std::string message;
    };
    content_.AddTable("SongData_Android", "\x01\x02 not a table\n");
    const std::vector<Case> cases = {
        {"--list-songs --content-dir " + content_.contentDir().string(),
         "the song table SongData_Android did not load"},
        {"--headless --frames 5 --content-dir " + (data / "nowhere").string(),
         "content folder " + (data / "nowhere").string() + " does not exist"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path errors = data / "errors.txt";
        const Outcome run = Cadence(c.args + " --data-dir " + data.path().string(), errors);
        std::ifstream in(errors);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(run.status, 1) << c.args;
        EXPECT_NE(text.str().find(c.message), std::string::npos) << text.str();
    }
}

// Every song the game ships, played by the perfect bot from the packed content at each
// pacing: one unbroken combo to the end, scored by the rules, and the same round each time.
TEST(ShippedSongsTest, PerfectBotFinishesEverySongTheSameAtEveryFrameRate) {
    test::TempDir data;
    const auto server = test::TestServer::Content(test::PackedContent() / "server");
    const std::string contentDir = test::PackedContent().string();
    const std::string dirs = " --data-dir " + data.path().string() + " --content-dir " +
                             contentDir + " --content-url " + server->base();
    const Outcome list = Cadence("--list-songs" + dirs);
    ASSERT_EQ(list.status, 0);
    std::istringstream lines(list.out);
    std::vector<std::string> songs;
    for (std::string line; std::getline(lines, line);)
        songs.push_back(line);
    EXPECT_GE(songs.size(), 10u);
    // Under the sanitizers each song plays once, the pacings taken in turn: they look for
    // memory faults, which one round of each song finds; the release build plays them all.
#ifdef __SANITIZE_ADDRESS__
    const bool everyPacing = false;
#else
    const bool everyPacing = true;
#endif
    struct Round {
        std::size_t song;
        std::size_t pacing;
    };
    std::vector<Round> rounds;
    for (std::size_t s = 0; s < songs.size(); ++s)
        for (std::size_t p = 0; p < std::size(kPacings); ++p)
            if (everyPacing || p == s % std::size(kPacings)) rounds.push_back({s, p});
    // The rounds are separate processes: run as many at once as there are cores.
    // Each round has a data folder of its own: rounds sharing one would download the same
    // song at once, and a game leaves a song another game is writing alone.
    std::vector<std::string> commands;
    for (const Round& round : rounds) {
        const std::string& line = songs[round.song];
        commands.push_back("--headless --song " + line.substr(0, line.find('\t')) +
                           " --bot perfect " + kPacings[round.pacing] + " --content-dir " +
                           contentDir + " --content-url " + server->base() + " --data-dir " +
                           (data.path() / std::to_string(commands.size())).string());
    }
    std::vector<Outcome> runs(commands.size());
    std::atomic<std::size_t> nextRun = 0;
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers)
        worker = std::thread([&] {
            for (std::size_t i; (i = nextRun++) < commands.size();)
                runs[i] = Cadence(commands[i]);
        });
    for (std::thread& worker : workers)
        worker.join();
    std::vector<nlohmann::json> reference(songs.size());
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE(songs[rounds[i].song] + " " + kPacings[rounds[i].pacing]);
        const Outcome& run = runs[i];
        ASSERT_EQ(run.status, 0);
        const nlohmann::json report = nlohmann::json::parse(run.out);
        EXPECT_EQ(report["misses"], 0);
        EXPECT_EQ(report["deaths"], 0);
        EXPECT_EQ(report["stars"], 3);
        const int hits = report["hits"];
        EXPECT_EQ(report["max_combo"], hits);
        int expected = 0;
        for (int combo = 1; combo <= hits; ++combo)
            expected += HitScore::PointsFor(combo);
        EXPECT_EQ(report["score"], expected);
        nlohmann::json& first = reference[rounds[i].song];
        if (first.is_null()) first = Judged(report);
        EXPECT_EQ(Judged(report), first);
    }
}

TEST(CliDumpTest, PrintsTheLevelOfAChart) {
    test::TempDir dir;
    test::WriteFile(dir / "chart.tsv",
                    test::ChartText({{256, 2000, 3000, 2}, {356, 4000, 0, 2}, {300, 4500, 0, 4}}));
    const Outcome run = Cadence("--dump-level " + (dir / "chart.tsv").string());
    ASSERT_EQ(run.status, 0);
    const nlohmann::json level = nlohmann::json::parse(run.out);
    EXPECT_EQ(level["count"], 3);
    EXPECT_EQ(level["road_last_index"], 1);
    EXPECT_EQ(level["tiles"][0]["jump_time"], 1.0);
    EXPECT_EQ(level["long_roads"][1]["real_start"], 3.0);
    EXPECT_EQ(level["long_roads"][1]["real_end"], 19.5);
    EXPECT_EQ(level["items"][0]["is_hit"], 4);

    test::WriteFile(dir / "bad.tsv", "c\nLine\tStartTime\n256\tnoon\n");
    const Outcome bad = Cadence("--dump-level " + (dir / "bad.tsv").string(), dir / "errors");
    EXPECT_NE(bad.status, 0);
    EXPECT_TRUE(bad.out.empty());
    std::ifstream errors(dir / "errors");
    const std::string text((std::istreambuf_iterator<char>(errors)), {});
    EXPECT_NE(text.find("Want=Single Get=noon"), std::string::npos) << text;
}

}  // namespace
}  // namespace cadence
