#include "platform/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include "platform/AppInfo.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(DeviceTest, IdentifierIsAStableHashThatNeverShowsTheMachineId) {
    const std::optional<std::string> id = Device::UniqueIdentifier();
    EXPECT_EQ(Device::UniqueIdentifier(), id);  // stable
    std::ifstream machineId("/etc/machine-id");
    std::string line;
    if (!(machineId && std::getline(machineId, line) && !line.empty())) GTEST_SKIP();
    ASSERT_TRUE(id);
    EXPECT_TRUE(std::regex_match(*id, std::regex("[0-9a-f]{32}"))) << *id;
    EXPECT_NE(*id, line);
    EXPECT_EQ(id->find(line.substr(0, 8)), std::string::npos);
}

// LC_ALL or LC_MESSAGES decide when set; otherwise SDL's list: LANG, then LANGUAGE.
TEST(DeviceTest, LanguageIsTheFirstPreferredOneTheGameKnows) {
    struct Case {
        const char* language;
        const char* lang;
        const char* expected;
        const char* lcAll = "";
    };
    const Case cases[] = {
        {"", "fr_FR.UTF-8", "French"},
        {"fr_FR", "fr_FR", "Japanese", "ja_JP.UTF-8"},
        {"fr_FR", "fr_FR", "Unknown", "C"},
        {"", "zh_CN.UTF-8", "Chinese"},
        {"", "zh_TW.UTF-8", "ChineseTraditional"},
        {"xx_YY:de_AT:fr_FR", "xx_YY", "German"},
        {"", "pt_BR.UTF-8", "Portuguese"},
        {"", "C", "Unknown"},
        {"", "xx_YY", "Unknown"},
    };
    for (const Case& c : cases) {
        ::setenv("LANGUAGE", c.language, 1);
        ::setenv("LC_ALL", c.lcAll, 1);
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(Device::LanguageName(), c.expected) << c.language << " / " << c.lang;
    }
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::unsetenv("LANG");
}

TEST(DeviceTest, ReportsInstalledMemoryAndTheApplication) {
    EXPECT_GT(Device::SystemMemoryMegabytes(), 64);
    EXPECT_TRUE(std::regex_match(AppInfo::Version(), std::regex("\\d+\\.\\d+\\.\\d+")));
    EXPECT_EQ(AppInfo::PackageId(), "org.cadence.game");
}

TEST(DeviceTest, VibrationNeedsADevice) {
    // Only a machine with a haptic device vibrates; elsewhere it is a quiet no-op.
    EXPECT_EQ(Device::Vibrate(50), Device::hasVibration());
    EXPECT_FALSE(Device::Vibrate(0));
}

TEST(DeviceTest, NetworkReachabilityIsAnswered) {
    // The loopback alone never counts; what else is up depends on the machine.
    const bool reachable = Device::IsNetworkReachable();
    EXPECT_EQ(Device::IsNetworkReachable(), reachable);
}

// The system's link opener is xdg-open on Linux; a stand-in records what it was given.
TEST(DeviceTest, OpensOnlyWebLinksThroughTheSystemOpener) {
    test::TempDir dir;
    const auto record = dir / "opened.txt";
    test::WriteFile(dir / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > " + record.string() + "\n");
    ::chmod((dir / "xdg-open").c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
    test::LogCapture log;
    std::error_code ignored;
    EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Device::OpenURL("javascript:alert(1)"));
    EXPECT_FALSE(std::filesystem::exists(record));
    EXPECT_TRUE(Device::OpenURL("https://example.org/privacy?lang=en"));
    ::setenv("PATH", oldPath.c_str(), 1);
    // The opener runs detached, as a browser would.
    for (int i = 0; i < 500 && (!std::filesystem::exists(record, ignored) ||
                                std::filesystem::file_size(record, ignored) == 0);
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::string opened;
    std::getline(in, opened);
    EXPECT_EQ(opened, "https://example.org/privacy?lang=en");
    EXPECT_TRUE(log.Contains("refusing a link"));
}

}  // namespace
}  // namespace cadence
