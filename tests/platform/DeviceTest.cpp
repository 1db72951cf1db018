/*
 * Checks what the platform layer reports about the machine and how it opens links. Where possible
 * the surroundings are made up: language cases set environment variables, network cases write
 * their own proc and sys folders, and the link test puts a script first on PATH. The identifier,
 * memory and vibration tests read the real machine, so they compare loosely or skip. Environment
 * changes affect the whole process, so each test that makes them puts PATH back or unsets the
 * language variables at its end.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include "platform/AppInfo.h"
#include "platform/linux/RouteTable.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(DeviceTest, IdentifierIsAStableHashThatNeverShowsTheMachineId) {
    const std::optional<std::string> id = Device::UniqueIdentifier();
    EXPECT_EQ(Device::UniqueIdentifier(), id);  // stable
    std::ifstream machineId("/etc/machine-id");
    std::string line;
    // Without a readable machine id there is nothing to compare against, and the identifier may be
    // absent; only its stability has been checked by then.
    if (!(machineId && std::getline(machineId, line) && !line.empty())) GTEST_SKIP();
    ASSERT_TRUE(id);
    EXPECT_TRUE(std::regex_match(*id, std::regex("[0-9a-f]{32}"))) << *id;
    EXPECT_NE(*id, line);
    // Looks for the first eight characters as well, so an identifier that merely embeds part of
    // the machine id fails too.
    EXPECT_EQ(id->find(line.substr(0, 8)), std::string::npos);
}

// LC_ALL or LC_MESSAGES decide when set; otherwise SDL's list: LANG, then LANGUAGE.
TEST(DeviceTest, LanguageIsTheFirstPreferredOneTheGameKnows) {
    struct Case {
        const char* language;
        const char* lang;
        const char* expected;
        // Last and defaulted, so most cases can leave it out; an empty LC_ALL counts as not set.
        const char* lcAll = "";
    };
    // In the German case LANG's xx_YY is unknown, so LANGUAGE is tried in order: xx_YY is passed
    // over and de_AT matches before fr_FR is reached. LC_ALL=C gives Unknown even though LANG and
    // LANGUAGE say French, so a deciding variable does not fall through to the others. Chinese is
    // the one language here whose region changes the answer.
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
        // The environment changes between cases within one process, so a language remembered from
        // the first call would fail the second.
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
    // A zero duration is refused even on a machine that can vibrate.
    EXPECT_FALSE(Device::Vibrate(0));
}

// Machines described the way the kernel shows them: routing tables and interface folders.
TEST(DeviceTest, ReachabilityFollowsTheDefaultRouteAndItsInterface) {
    const std::string v4Header =
        "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";
    // A zero destination with a zero mask marks the default route. Addresses are hex with the
    // bytes reversed, so 010200C0 is the gateway 192.0.2.1. The flags 0003 mean up and through a
    // gateway.
    auto v4Default = [](const std::string& name) {
        return name + "\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    };
    const std::string v4Subnet = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const std::string zero = std::string(32, '0');
    // Here the default route is a zero destination with prefix length 00. The flags are a
    // parameter because the loopback's entry looks the same but carries the reject bit 0x0200.
    auto v6Default = [&](const std::string& name, const std::string& flags) {
        return zero + " 00 " + zero + " 00 fd000000000000000000000000000001 00000400 00000003 " +
               "00000000 " + flags + " " + name + "\n";
    };
    // These become one folder of files per interface. An empty devtype leaves the DEVTYPE line out
    // of uevent, as for the dial-up case, whose carrier verdict therefore has to come from
    // something else.
    struct Interface {
        std::string name;
        std::string operstate;
        int type;
        std::string devtype;
        std::string carrier;
    };
    struct Case {
        const char* machine;
        std::string route;
        std::string ipv6Route;
        std::vector<Interface> interfaces;
        NetworkReachability expected;
    };
    const Interface eth0{"eth0", "up", 1, "", "1"};
    // When operstate is "unknown" the carrier file decides: ppp0 with 1 is reachable, tun0 with 0
    // is not. With two default routes the local network wins although the modem is listed first.
    // The malformed table ends with a row cut after ten characters, "eth0", a tab and five zeros,
    // so a half-read destination must not pass for the zero of a default route.
    const Case cases[] = {
        {"wired default route",
         v4Default("eth0"),
         "",
         {eth0},
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"Wi-Fi, IPv6 only",
         "",
         v6Default("wlan0", "00000003"),
         {{"wlan0", "up", 1, "wlan", "1"}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"LTE modem",
         v4Default("wwan0"),
         "",
         {{"wwan0", "up", 519, "wwan", "1"}},
         NetworkReachability::ReachableViaCarrierDataNetwork},
        {"dial-up (a link state the driver does not track)",
         v4Default("ppp0"),
         "",
         {{"ppp0", "unknown", 512, "", "1"}},
         NetworkReachability::ReachableViaCarrierDataNetwork},
        {"link state unknown and no carrier",
         v4Default("tun0"),
         "",
         {{"tun0", "unknown", 65534, "", "0"}},
         NetworkReachability::NotReachable},
        {"modem and Wi-Fi",
         v4Default("wwan0") + v4Default("wlan0"),
         "",
         {{"wwan0", "up", 1, "wwan", "1"}, {"wlan0", "up", 1, "wlan", "1"}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"cable pulled",
         v4Default("eth0"),
         "",
         {{"eth0", "down", 1, "", "0"}},
         NetworkReachability::NotReachable},
        {"a subnet but no default route", v4Subnet, "", {eth0}, NetworkReachability::NotReachable},
        {"the loopback's unreachable IPv6 default",
         "",
         v6Default("lo", "00200200"),
         {{"lo", "unknown", 772, "", "1"}},
         NetworkReachability::NotReachable},
        {"route to an interface that is gone",
         v4Default("eth1"),
         "",
         {eth0},
         NetworkReachability::NotReachable},
        {"malformed table",
         "eth0\tzz\n" + v4Default("eth0").substr(0, 10),
         "",
         {eth0},
         NetworkReachability::NotReachable},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so interfaces written for an earlier machine cannot make a
        // missing one appear present.
        test::TempDir dir;
        test::WriteFile(dir / "proc" / "route", v4Header + c.route);
        test::WriteFile(dir / "proc" / "ipv6_route", c.ipv6Route);
        for (const Interface& i : c.interfaces) {
            const auto folder = dir / "sys" / i.name;
            test::WriteFile(folder / "operstate", i.operstate + "\n");
            test::WriteFile(folder / "type", std::to_string(i.type) + "\n");
            // The same for all interfaces, with the up bit set even on the pulled cable, so this
            // file cannot explain a difference between cases.
            test::WriteFile(folder / "flags", "0x1003\n");
            test::WriteFile(folder / "carrier", i.carrier + "\n");
            test::WriteFile(folder / "uevent",
                            "INTERFACE=" + i.name + "\n" +
                                (i.devtype.empty() ? "" : "DEVTYPE=" + i.devtype + "\n"));
        }
        EXPECT_EQ(RouteTable::Read(dir / "proc", dir / "sys"), c.expected) << c.machine;
    }
}

// The system's link opener is xdg-open on Linux; a stand-in records what it was given.
TEST(DeviceTest, OpensOnlyWebLinksThroughTheSystemOpener) {
    test::TempDir dir;
    const auto record = dir / "opened.txt";
    // printf adds no newline, so the record holds exactly the argument the opener received.
    test::WriteFile(dir / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > " + record.string() + "\n");
    ::chmod((dir / "xdg-open").c_str(), 0755);
    // Copied into a string before setenv, which may invalidate the pointer getenv returned. The
    // old folders stay behind the new one, so other programs are still found.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
    test::LogCapture log;
    // Lets the polling below ask about a file that does not exist yet without an exception. The
    // wait lasts up to 500 times 10 ms, five seconds, and also requires a size above zero because
    // the shell creates the file before printf fills it.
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
