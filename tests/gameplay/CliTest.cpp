#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "gameplay/HitScore.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

// Runs the real binary (beside the packed content) with `args`; stderr is dropped.
Outcome Cadence(const std::string& args) {
    const std::filesystem::path binary =
        std::filesystem::path(std::getenv("CADENCE_CONTENT_DIR")).parent_path() / "cadence";
    const std::string command = binary.string() + " " + args + " 2>/dev/null";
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

class CliTest : public ::testing::Test {
protected:
    CliTest() { content_.AddChart("chart_2", test::ChartText(SmallChart())); }

    nlohmann::json Play(const std::string& bot, const std::string& extra = "") {
        test::TempDir data;
        const Outcome run =
            Cadence("--headless --content-dir " + content_.contentDir().string() + " --data-dir " +
                    data.path().string() + " --song 2 --bot " + bot + " --report - " + extra);
        EXPECT_EQ(run.status, 0) << run.out;
        return nlohmann::json::parse(run.out, nullptr, false);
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

}  // namespace
}  // namespace cadence
