/*
 * Compares the settings compiled into the program with the checked-in JSON file, from two sides.
 * One test unmasks the compiled values and expects the file's values; the other reads the running
 * program's own file and expects not to find them there in plain form. Both take the expected
 * values from ReadSettingsFile at run time, so the source tree must be present when the tests run.
 */
#include "cadence/BuildSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/Crypto.h"
#include "tests/support/Hex.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

// The checked-in settings file, found from this source file's place in the tree.
nlohmann::json ReadSettingsFile() {
    const fs::path file = fs::path(__FILE__).parent_path() / "../../config/build-settings.json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return nlohmann::json::parse(in);
}

TEST(BuildSettingsTest, CompiledValuesUnmaskToTheSettingsFile) {
    const nlohmann::json settings = ReadSettingsFile();
    EXPECT_EQ(build_settings::kTableKey.Text(), settings.at("table_key").get<std::string>());
    EXPECT_EQ(build_settings::kContentPassword.Text(),
              settings.at("content_password").get<std::string>());
    EXPECT_EQ(build_settings::kContentServer.Text(),
              settings.at("content_server").get<std::string>());
    EXPECT_EQ(build_settings::kAdSdkKey.Text(), settings.at("ad_sdk_key").get<std::string>());
    EXPECT_EQ(build_settings::kAdUnitRewarded.Text(),
              settings.at("ad_unit_rewarded").get<std::string>());
    // The salt is raw bytes in the program but hex text in the JSON, so the JSON side is decoded
    // before comparing.
    const auto salt = build_settings::kContentSalt.Reveal();
    EXPECT_EQ(Bytes(salt.begin(), salt.end()),
              test::Unhex(settings.at("content_salt").get<std::string>()));
}

// The point of the masking: the plain values never appear in the program file.
TEST(BuildSettingsTest, PlainValuesAreNotInTheBinary) {
    // On Linux this path opens the executable of the running process, here the test program
    // itself.
    std::ifstream in("/proc/self/exe", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty or cut-off read would let every search below pass, so the size is checked first.
    ASSERT_GT(image.size(), 10000u);
    const nlohmann::json settings = ReadSettingsFile();
    // Only the names are literals. A value written out here would itself end up in the binary and
    // be found.
    for (const char* name : {"table_key", "content_password", "content_server", "ad_sdk_key"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(image.find(settings.at(name).get<std::string>()), std::string::npos);
    }
    const Bytes salt = test::Unhex(settings.at("content_salt").get<std::string>());
    // Built from a range, the string keeps any zero byte instead of stopping at it.
    EXPECT_EQ(image.find(std::string(salt.begin(), salt.end())), std::string::npos);
}

}  // namespace
}  // namespace cadence
