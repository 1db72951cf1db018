/*
 * Checks interval arithmetic by applying removals, growth and intersection in turn to one set, so
 * each expectation rests on the steps before it.
 */
#include "tools/chartgen/LateralSet.h"

#include <gtest/gtest.h>

namespace cadence::chartgen {
namespace {

using Spans = std::vector<std::pair<double, double>>;

void ExpectSpans(const LateralSet& set, const Spans& expected) {
    // A wrong count leaves the helper here, before the loop could index past the end.
    ASSERT_EQ(set.spans().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(set.spans()[i].lo, expected[i].first, 1e-9) << i;
        EXPECT_NEAR(set.spans()[i].hi, expected[i].second, 1e-9) << i;
    }
}

TEST(LateralSetTest, GrowsWithinTheWallsAndMergesSpans) {
    LateralSet set = LateralSet::Of(-1.5, 1.2);
    set.Remove(-1.4, 1.0);
    ExpectSpans(set, {{-1.5, -1.4}, {1.0, 1.2}});
    // -1.5 - 0.3 would be -1.8, so the wall stops it at -1.7.
    set.Grow(0.3, -1.7, 1.7);
    ExpectSpans(set, {{-1.7, -1.1}, {0.7, 1.5}});
    // The inner ends reach -0.1 and -0.3, so the two spans overlap and become one.
    set.Grow(1.0, -1.7, 1.7);
    ExpectSpans(set, {{-1.7, 1.7}});
}

TEST(LateralSetTest, RemovingAnOpenIntervalKeepsItsEnds) {
    LateralSet set = LateralSet::Of(-1, 1);
    set.Remove(-0.5, 0.5);
    ExpectSpans(set, {{-1, -0.5}, {0.5, 1}});
    set.Remove(0.5, 2);
    ExpectSpans(set, {{-1, -0.5}, {0.5, 0.5}});
    EXPECT_DOUBLE_EQ(set.WidestSpan(), 0.5);
    set.Intersect(0, 3);
    EXPECT_FALSE(set.Empty());
    EXPECT_DOUBLE_EQ(set.WidestSpan(), 0);  // a single point is still a place to be
    set.Remove(-2, 2);
    EXPECT_TRUE(set.Empty());
}

}  // namespace
}  // namespace cadence::chartgen
