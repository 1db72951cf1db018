// The command line as the build and a contributor run it: a bad input names its file and line
// first (no log prefix, so editors and CI can point at it) and exits non-zero.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"

namespace cadence::synth {
namespace {

TEST(SynthTool, BadInputFailsWithFileAndLineFirst) {
    test::TempDir dir;
    test::WriteFile(dir / "bad.song", "tempo 120\nreverb size=50\n");
    test::WriteFile(dir / "junk.mp3", "not audio at all");
    const std::string tool = CADENCE_SYNTH_TOOL;
    const std::pair<std::string, std::string> cases[] = {
        {" song " + (dir / "bad.song").string() + " --wav " + (dir / "out.wav").string(),
         (dir / "bad.song").string() + ":2: size 50 is not in 0..1\n"},
        {" analyse " + (dir / "junk.mp3").string() + " --bpm 120",
         (dir / "junk.mp3").string() + ": no audio decoded (not an MP3 file?)\n"},
        {" effect nope --ogg " + (dir / "nope.ogg").string(),
         "nope: unknown effect (cadence_synth effects lists them)\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const test::CommandResult result = test::RunCommand(tool + arguments);
        EXPECT_EQ(result.status, 1) << arguments;
        EXPECT_EQ(result.output, message) << arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "out.wav"));
}

TEST(SynthTool, ListsPresetsAndTheirKeys) {
    const test::CommandResult presets =
        test::RunCommand(std::string(CADENCE_SYNTH_TOOL) + " presets");
    EXPECT_EQ(presets.status, 0);
    EXPECT_NE(presets.output.find("bass_reese\ttone\tbass\n"), std::string::npos);
    EXPECT_NE(presets.output.find("kick808\tdrum\tkick\n"), std::string::npos);
    const test::CommandResult keys =
        test::RunCommand(std::string(CADENCE_SYNTH_TOOL) + " presets --keys");
    EXPECT_NE(keys.output.find("cutoff\ttone\t20..20000\n"), std::string::npos);
    EXPECT_NE(keys.output.find("gain\tany\t-60..24\tmixer\n"), std::string::npos);
}

}  // namespace
}  // namespace cadence::synth
