/*
 * Checks the path of a message from the formatter through the level filter to the log file and the
 * console. GameDebug drops messages below a global level, FormatIndexed fills numbered
 * placeholders, and Log writes to a file in the engine's data folder and to stderr. LogCapture
 * collects what passes, so filtering can be checked without reading the file. The level and the
 * console switch are global, so a test that changes one has to put it back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/GameDebug.h"
#include "platform/IndexedFormat.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

class GameDebugTest : public ::testing::Test {
protected:
    // Restores the level that the start-level test expects to find, so the tests can run in any
    // order in one process.
    ~GameDebugTest() override { GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogError); }
};

TEST_F(GameDebugTest, EachLevelLetsThroughWhatItShould) {
    using L = GameDebug::EDebugLevel;
    struct Case {
        L level;
        std::vector<std::string> expected;
    };
    // A level lets through its own severity and those above it. The prefixes in the expected text
    // are put there by GameDebug, not by the calls below.
    const std::vector<Case> cases = {
        {L::eLog, {"LOG:a 1", "Warning:b", "Error:c 2.5"}},
        {L::eLogWarning, {"Warning:b", "Error:c 2.5"}},
        {L::eLogError, {"Error:c 2.5"}},
        {L::eLogException, {}},
    };
    for (const Case& c : cases) {
        GameDebug::SetDebugLevel(c.level);
        // A new capture for each level, so messages from the previous round do not count.
        test::LogCapture log;
        GameDebug::Log("a {0}", 1);
        GameDebug::LogWarning("b");
        GameDebug::LogError("c {0}", 2.5);
        EXPECT_EQ(log.all(), c.expected) << int(c.level);
    }
}

TEST_F(GameDebugTest, StartsAtErrorLevelAndExceptionsAlwaysPass) {
    EXPECT_EQ(GameDebug::DebugLevel(), GameDebug::EDebugLevel::eLogError);
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogException);
    test::LogCapture log;
    GameDebug::Exception(std::runtime_error("disk full"));
    // At this level even LogError is dropped, yet the exception arrives, as its bare what() text
    // without a prefix.
    EXPECT_EQ(log.errors(), std::vector<std::string>{"disk full"});
}

TEST(IndexedFormatTest, ReplacesNumberedPlaceholders) {
    EXPECT_EQ(FormatIndexed("HomeScene InitLanguage {0}ms", 250), "HomeScene InitLanguage 250ms");
    EXPECT_EQ(FormatIndexed("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // Doubled braces give literal ones. {2} has no argument and {x} is no number, so both stay as
    // written instead of failing.
    EXPECT_EQ(FormatIndexed("{{0}} {0} {2} {x}", 1.5), "{0} 1.5 {2} {x}");
    EXPECT_EQ(FormatIndexed("{0}", true), "True");
}

TEST(IndexedFormatTest, NumbersPrintInFullShortestRoundTripForm) {
    EXPECT_EQ(FormatIndexed("{0}", 1234567.0), "1234567");
    EXPECT_EQ(FormatIndexed("{0}", 12345678), "12345678");
    EXPECT_EQ(FormatIndexed("{0}", 2147483647), "2147483647");
    // This is -(2^53 + 1), which a double cannot hold, so formatting by way of double would change
    // the last digit.
    EXPECT_EQ(FormatIndexed("{0}", -9007199254740993LL), "-9007199254740993");
    // Widened to double first, 0.1f would print as 0.10000000149011612. The shortest form has to
    // be found in float.
    EXPECT_EQ(FormatIndexed("{0}", 0.1f), "0.1");
    EXPECT_EQ(FormatIndexed("{0}", 0.1), "0.1");
    EXPECT_EQ(FormatIndexed("{0}", 16777216.0f), "16777216");
    EXPECT_EQ(FormatIndexed("{0}", 1234.5678), "1234.5678");
    EXPECT_EQ(FormatIndexed("{0}", -0.25), "-0.25");
    EXPECT_EQ(FormatIndexed("{0}", 1e21), "1e+21");
    // std::uint8_t is a character type to streams, so it needs to be treated as a number
    // explicitly.
    EXPECT_EQ(FormatIndexed("{0}", std::uint8_t{200}), "200");
}

TEST(LogFileTest, MessagesReachTheFileInTheDataFolder) {
    test::TestEngine engine;
    Log::Info("a plain note");
    // Holds the line of the Error call, so that call must stay directly below; anything put
    // between the two breaks the expected position.
    const int line = __LINE__ + 1;
    Log::Error("the profile is damaged");  // flushes the file
    std::ifstream in(engine.dataDir() / "cadence.log");
    std::stringstream text;
    text << in.rdbuf();
    // Errors name where they were raised, relative to the source folder; notes do not.
    EXPECT_NE(text.str().find("the profile is damaged [tests/platform/LoggingTest.cpp:" +
                              std::to_string(line) + "]"),
              std::string::npos)
        << text.str();
    // The newline straight after the text shows that no source position was added to the note.
    EXPECT_NE(text.str().find("a plain note\n"), std::string::npos);
}

TEST(LogFileTest, ConsoleCanBeSilencedWithoutLosingMessages) {
    test::TestEngine engine;
    test::LogCapture capture;
    ::testing::internal::CaptureStderr();
    Log::SetConsole(false);
    Log::Error("kept off the console");
    // Switched back on before the test ends, because the setting would otherwise silence later
    // tests too.
    Log::SetConsole(true);
    Log::Error("back on the console");
    const std::string console = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(console.find("kept off the console"), std::string::npos);
    EXPECT_NE(console.find("back on the console"), std::string::npos);
    EXPECT_TRUE(capture.Contains("kept off the console"));
    std::ifstream in(engine.dataDir() / "cadence.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("kept off the console"), std::string::npos);
}

}  // namespace
}  // namespace cadence
