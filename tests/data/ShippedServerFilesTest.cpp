/*
 * Reads JSON files out of the packed content and checks the shape and order of the values in them.
 * ReadShipped turns an absent or malformed file into a value that is no object, so both tests
 * assert is_object before they look inside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/AppInfo.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

nlohmann::json ReadShipped(const std::string& relative) {
    const auto text = Files::ReadText(test::PackedContent() / relative);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nullptr;
}

TEST(ShippedServerFilesTest, ReviewStateNamesThisVersionAndIsOff) {
    const nlohmann::json review = ReadShipped("server/marivel/isReview_GP.json");
    ASSERT_TRUE(review.is_object()) << "missing or not JSON";
    ASSERT_TRUE(review["auditLst"].is_array());
    // The loop alone would pass on a list that lacks the running version, so the flag makes a
    // missing entry fail.
    bool found = false;
    for (const auto& entry : review["auditLst"]) {
        if (entry["version"] == AppInfo::Version()) {
            found = true;
            EXPECT_EQ(entry["value"], "0");
        }
    }
    EXPECT_TRUE(found);
}

TEST(ShippedServerFilesTest, RevenueThresholdsAreFiveFallingNumbersPerCountry) {
    for (const char* path :
         {"Resources/LocalData/Orvanta.json", "server/android/public/Orvanta.json.txt"}) {
        const nlohmann::json thresholds = ReadShipped(path);
        ASSERT_TRUE(thresholds.is_object()) << path;
        EXPECT_TRUE(thresholds.contains("US"));
        for (const auto& [country, values] : thresholds.items()) {
            EXPECT_EQ(country.size(), 2u);
            ASSERT_EQ(values.size(), 5u) << country;
            // Each number must be strictly below the one before it, so two equal neighbours fail.
            for (std::size_t i = 1; i < values.size(); ++i)
                EXPECT_GT(values[i - 1].get<double>(), values[i].get<double>()) << country;
        }
    }
}

}  // namespace
}  // namespace cadence
