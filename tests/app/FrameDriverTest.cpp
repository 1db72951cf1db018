#include "app/FrameDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Time.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Real-time frames last as long as the time since the previous one, but a stall (a slow
// disk, a debugger) is played as at most a tenth of a second, so the ball never leaps.
TEST(FrameDriverTest, RealTimeFramesFollowTheClockUpToTheLongestFrame) {
    test::TestEngine engine;
    FrameDriver frames(*engine, std::nullopt, nullptr);
    EXPECT_FLOAT_EQ(frames.Frame(), 1.0f / 60.0f);  // nothing to measure the first one by
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FLOAT_EQ(frames.Frame(), FrameDriver::kLongestFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(frames.Frame(), 0.02f);
    // A limit in frame time holds however long the frames are.
    const double before = Time::unscaledTime();
    EXPECT_FALSE(frames.RunUntil([] { return false; }, 0.05f));
    EXPECT_GE(Time::unscaledTime() - before, 0.05);
}

}  // namespace
}  // namespace cadence
