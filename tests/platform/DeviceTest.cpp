#include "platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace cadence {
namespace {

TEST(DeviceTest, UniqueIdentifierIsTheMachineIdWhenThereIsOne) {
    const std::optional<std::string> id = Device::UniqueIdentifier();
    EXPECT_EQ(Device::UniqueIdentifier(), id);  // stable
    std::ifstream machineId("/etc/machine-id");
    std::string line;
    if (machineId && std::getline(machineId, line) && !line.empty()) {
        EXPECT_EQ(id, line);
    } else if (id) {
        EXPECT_FALSE(id->empty());
        EXPECT_EQ(id->find_first_of(" \t\r\n"), std::string::npos);
    }
}

TEST(DeviceTest, LanguageComesFromTheLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"", "fr_FR.UTF-8", "French"},
        {"", "zh_CN.UTF-8", "Chinese"},
        {"", "zh_TW.UTF-8", "ChineseTraditional"},
        {"de_AT", "fr_FR", "German"},
        {"", "pt_BR.UTF-8", "Portuguese"},
        {"", "C", "Unknown"},
        {"", "", "Unknown"},
        {"", "xx_YY", "Unknown"},
    };
    for (const Case& c : cases) {
        ::setenv("LC_ALL", c.lcAll, 1);
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(Device::LanguageName(), c.expected) << c.lcAll << " / " << c.lang;
    }
    ::unsetenv("LC_ALL");
    ::unsetenv("LANG");
}

TEST(DeviceTest, ReportsInstalledMemory) {
    EXPECT_GT(Device::SystemMemoryMegabytes(), 64);
}

}  // namespace
}  // namespace cadence
