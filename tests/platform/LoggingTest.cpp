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
    ~GameDebugTest() override { GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogError); }
};

TEST_F(GameDebugTest, EachLevelLetsThroughWhatItShould) {
    using L = GameDebug::EDebugLevel;
    struct Case {
        L level;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {L::eLog, {"LOG:a 1", "Warning:b", "Error:c 2.5"}},
        {L::eLogWarning, {"Warning:b", "Error:c 2.5"}},
        {L::eLogError, {"Error:c 2.5"}},
        {L::eLogException, {}},
    };
    for (const Case& c : cases) {
        GameDebug::SetDebugLevel(c.level);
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
    EXPECT_EQ(log.errors(), std::vector<std::string>{"disk full"});
}

TEST(IndexedFormatTest, ReplacesNumberedPlaceholders) {
    EXPECT_EQ(FormatIndexed("HomeScene InitLanguage {0}ms", 250), "HomeScene InitLanguage 250ms");
    EXPECT_EQ(FormatIndexed("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(FormatIndexed("{{0}} {0} {2} {x}", 1.5), "{0} 1.5 {2} {x}");
    EXPECT_EQ(FormatIndexed("{0}", true), "True");
    EXPECT_EQ(FormatIndexed("{0}", 1234567.0), "1.23457e+06");
}

TEST(LogFileTest, MessagesReachTheFileInTheDataFolder) {
    test::TestEngine engine;
    Log::Error("the profile is damaged");
    std::ifstream in(engine.dataDir() / "cadence.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("the profile is damaged"), std::string::npos);
}

TEST(LogFileTest, ConsoleCanBeSilencedWithoutLosingMessages) {
    test::TestEngine engine;
    test::LogCapture capture;
    ::testing::internal::CaptureStderr();
    Log::SetConsole(false);
    Log::Error("kept off the console");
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
