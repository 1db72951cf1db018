/*
 * Checks the arithmetic of the music delay on plain numbers, with no screen or engine: turning a
 * delay in seconds into a label and stored milliseconds, and working out a delay from tap times.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "menus/settings/MusicDelayValue.h"
#include "menus/settings/TapDelayEstimator.h"

namespace cadence {
namespace {

TEST(MusicDelayValueTest, RoundsShowsAndStoresHundredths) {
    struct Case {
        float value;
        const char* shown;
        int milliseconds;
    };
    // Extra thousandths are dropped toward zero, so 0.075 becomes 70 ms and -0.125 becomes -120
    // ms. Values beyond the ends are held at -0.40 s and +0.60 s.
    const Case cases[] = {{0.075f, "+0.07s", 70},  {-0.125f, "-0.12s", -120}, {0.1f, "+0.10s", 100},
                          {-0.05f, "-0.05s", -50}, {0.0f, "+0.00s", 0},       {2.0f, "+0.60s", 600},
                          {-3.0f, "-0.40s", -400}, {0.07f, "+0.07s", 70}};
    for (const Case& c : cases) {
        const float rounded = MusicDelayValue::Round(c.value);
        EXPECT_EQ(MusicDelayValue::Text(rounded), c.shown) << c.value;
        EXPECT_EQ(MusicDelayValue::Milliseconds(rounded), c.milliseconds) << c.value;
    }
}

TEST(TapDelayEstimatorTest, AveragesAgreeingTapsAndDropsStrayOnes) {
    constexpr float kBeat = 1.5f;
    struct Case {
        const char* what;
        std::vector<float> taps;
        std::optional<float> delay;
    };
    // The delay is the beat minus the mean of the agreeing taps: 1.56, 1.55 and 1.57 average 1.56,
    // and 1.5 - 1.56 = -0.06. Late taps thus give a negative delay. In the stray case 1.90 is left
    // out and the other three give the same result.
    const Case cases[] = {
        {"no taps", {}, std::nullopt},
        {"too few", {1.55f, 1.56f}, std::nullopt},
        {"late ear", {1.56f, 1.55f, 1.57f}, -0.06f},
        {"early ear", {1.40f, 1.42f, 1.38f, 1.40f}, 0.10f},
        {"one stray tap", {1.55f, 1.56f, 1.57f, 1.90f}, -0.06f},
        {"outside the range", {0.5f, 2.5f, 2.6f, 1.55f}, std::nullopt},
        {"no two agree", {1.2f, 1.4f, 1.6f, 1.8f}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TapDelayEstimator taps;
        for (float t : c.taps)
            taps.Add(t);
        const std::optional<float> delay = taps.Estimate(kBeat);
        ASSERT_EQ(delay.has_value(), c.delay.has_value());
        if (delay) {
            EXPECT_NEAR(*delay, *c.delay, 1e-4f);
        }
    }
}

TEST(TapDelayEstimatorTest, KeepsOnlyTheLatestTaps) {
    TapDelayEstimator taps;
    // Twelve old taps at 1.0 are followed by eight at 1.6; 1.5 - 1.6 = -0.1 comes from the later
    // ones alone.
    for (int i = 0; i < 20; ++i)
        taps.Add(i < 12 ? 1.0f : 1.6f);
    EXPECT_EQ(taps.taps().size(), TapDelayEstimator::kMaxTaps);
    EXPECT_NEAR(*taps.Estimate(1.5f), -0.1f, 1e-4f);
}

}  // namespace
}  // namespace cadence
