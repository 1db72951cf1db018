/*
 * Pins how TableUtil splits text at each bar into integers or strings, so that a part keeps its
 * position even when empty or unreadable.
 */
#include "data/TableUtil.h"

#include <gtest/gtest.h>

namespace cadence {
namespace {

TEST(TableUtilTest, IntArrayKeepsEmptyPartsAsZero) {
    // Spaces and a leading plus are accepted; 99999999999 exceeds a 32-bit int and gives 0, not a
    // clamped value.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"10|20||x", {10, 20, 0, 0}},
        {"", {0}},
        {"3", {3}},
        {" 5 |-3|+7", {5, -3, 7}},
        {"|", {0, 0}},
        {"2.0|99999999999|1e3", {0, 0, 0}},  // integers only, no number fallback
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TableUtil::IntArray(text), expected);
    }
}

TEST(TableUtilTest, StringArrayKeepsEmptyParts) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(TableUtil::StringArray("a||b"), (Parts{"a", "", "b"}));
    // No bar still means one part, so empty text gives one empty string, not an empty list.
    EXPECT_EQ(TableUtil::StringArray(""), Parts{""});
    EXPECT_EQ(TableUtil::StringArray("|x|"), (Parts{"", "x", ""}));
}

}  // namespace
}  // namespace cadence
