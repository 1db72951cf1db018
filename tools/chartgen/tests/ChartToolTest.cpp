// The command line as the build runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/TestSupport.h"
#include "tools/chartgen/ChartGenerator.h"
#include "tools/chartgen/ChartWriter.h"
#include "tools/chartgen/tests/ChartFixtures.h"

namespace cadence::chartgen {
namespace {

// A status of -1 can't be mistaken for an exit code, which lies in 0 to 255; it stands when the
// pipe doesn't open or the tool ends without a normal exit.
struct Result {
    int status = -1;
    std::string output;  // stdout and stderr
};

// The string goes through a shell, so spaces separate arguments, and the redirection at its end
// folds stderr into the one pipe that is read.
Result RunTool(const std::string& arguments) {
    const std::string command = std::string(CHARTGEN_TOOL) + " --songs " +
                                test::TablePath("SongData_Android") + " --items " +
                                test::TablePath("Item") + " " + arguments + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    // Reads until the tool closes its end; closing the pipe earlier could kill a tool that is
    // still writing.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status rather than the exit code, so the code has to be unpacked.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(ChartToolTest, WritesTheGeneratorsChart) {
    const cadence::test::TempDir dir;
    // Nothing here creates the charts folder, so the tool has to.
    const std::filesystem::path out = dir / "charts" / "neon_avenue.tsv";
    const std::string arguments =
        "--events " + test::FixturePath("neon_avenue") + " --out " + out.string();
    const Result first = RunTool(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output, "");  // quiet in the build log
    const std::string written = test::ReadText(out.string());

    const SongParams params = test::TableParams("neon_avenue");
    PlayLimits limits;
    limits.slideSpeed = params.SlideSpeed();
    EXPECT_EQ(written, ChartWriter::Write(ChartGenerator::Generate(test::Fixture("neon_avenue"),
                                                                   params, test::Items(), limits)));
    // The second run targets the existing file: its bytes must stay equal, and --summary may only
    // add printed text.
    const Result again = RunTool(arguments + " --summary");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(test::ReadText(out.string()), written);
    EXPECT_NE(again.output.find("neon_avenue: difficulty 0, speed 10: "), std::string::npos)
        << again.output;
}

TEST(ChartToolTest, FailsOnAnUnplayableChartWithSongTimeAndReason) {
    const cadence::test::TempDir dir;
    const std::filesystem::path chart = dir / "pixel_rush.tsv";
    // The jump from 2000 to 2500 ms lasts 0.5 s and passes; the one from 2500 to 2700 ms lasts 0.2
    // s and is reported at its take-off time. The second message shows that checking goes on past
    // the first fault.
    cadence::test::WriteFile(chart,
                             "caption\nLine\tStartTime\tEndTime\tIsHit\n"
                             "256\t2000\t0\t2\n256\t2500\t0\t2\n256\t2700\t0\t2\n"
                             "256\t3000\t0\t10\n");
    const Result result = RunTool("--check " + chart.string());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output,
              "pixel_rush: 2500 ms: jump of 0.200 s is shorter than the 0.25 s minimum\n"
              "pixel_rush: 3000 ms: item code 10 has no item record\n");
}

TEST(ChartToolTest, FailsForASongTheTableDoesNotList) {
    const cadence::test::TempDir dir;
    const std::filesystem::path events = dir / "nameless.events.json";
    std::string text = test::ReadText(test::FixturePath("neon_avenue"));
    // 13 is the name's 11 characters plus its two quotes; if the text were absent, find would give
    // npos and replace would throw.
    text.replace(text.find("\"neon_avenue\""), 13, "\"nameless\"");
    cadence::test::WriteFile(events, text);
    const std::filesystem::path out = dir / "nameless.tsv";
    const Result result = RunTool("--events " + events.string() + " --out " + out.string());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("no song with chart nameless"), std::string::npos)
        << result.output;
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace cadence::chartgen
