/*
 * Checks when coroutines resume, how they nest, and that their state is released once they end,
 * are stopped or throw. Start runs a routine at once up to its first wait, and stepping the engine
 * by a fixed time step resumes it later. The routines report back through flags, counters and step
 * lists held by the test, while weak pointers show whether a coroutine frame still holds its
 * state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/Time.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// With this step a wait of 0.5 seconds takes 0.5 / 0.1 = 5 frames.
constexpr float kDt = 0.1f;

class RoutineTest : public ::testing::Test {
protected:
    RoutineRunner& runner() { return engine_->routines(); }
    // Runs frames until `done` or the limit; returns the number of frames run.
    int FramesUntil(const bool& done, int limit = 100) {
        // done is a reference, so the loop sees the flag change when a routine sets it. If that
        // never happens, the count stops at the limit and the caller's comparison fails instead of
        // the test hanging.
        int n = 0;
        while (!done && n < limit) {
            engine_.Frames(1, kDt);
            ++n;
        }
        return n;
    }
    test::TestEngine engine_;
};

// The coroutine frame keeps its own copy of wait but just a reference to flag, so the flag must
// outlive the routine.
Routine SetAfter(bool& flag, auto wait) {
    co_await wait;
    flag = true;
}

TEST_F(RoutineTest, WaitsResumeOnTheRightFrame) {
    struct Case {
        const char* name;
        std::function<Routine(bool&)> make;
        int frames;
    };
    const std::vector<Case> cases = {
        {"next frame", [](bool& f) { return SetAfter(f, NextFrame{}); }, 1},
        {"scaled seconds", [](bool& f) { return SetAfter(f, Seconds{0.5}); }, 5},
        {"real seconds", [](bool& f) { return SetAfter(f, RealSeconds{0.3}); }, 3},
        {"zero seconds", [](bool& f) { return SetAfter(f, Seconds{0.0}); }, 1},
    };
    for (const Case& c : cases) {
        bool done = false;
        runner().Start(c.make(done));
        EXPECT_FALSE(done) << c.name << ": ran past its wait at once";
        EXPECT_EQ(FramesUntil(done), c.frames) << c.name;
    }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
    bool scaled = false;
    bool real = false;
    runner().Start(SetAfter(scaled, Seconds{0.2}));
    runner().Start(SetAfter(real, RealSeconds{0.2}));
    // Both waits have already started. Ten frames give 1 second of real time, well past 0.2, but
    // no scaled time.
    Time::SetTimeScale(0.0f);
    engine_.Frames(10, kDt);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    // The full 0.2 seconds are still left, two frames' worth, so nothing was counted while time
    // stood still.
    EXPECT_EQ(FramesUntil(scaled), 2);
}

TEST_F(RoutineTest, UntilAndNestedRoutinesRunInOrder) {
    std::vector<std::string> steps;
    bool gate = false;
    // A coroutine made from a capturing lambda reaches its captures through the lambda object, so
    // child and parent must stay alive until their routines end.
    auto child = [&]() -> Routine {
        steps.push_back("child begins");
        co_await NextFrame{};
        steps.push_back("child ends");
    };
    auto parent = [&]() -> Routine {
        steps.push_back("parent begins");
        co_await Until{[&] { return gate; }};
        steps.push_back("gate open");
        co_await child();
        steps.push_back("parent ends");
    };
    const RoutineId id = runner().Start(parent());
    engine_.Frames(3, kDt);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins"}));
    gate = true;
    // One frame carries the parent through the open gate and into the child, which runs at once up
    // to its own wait.
    engine_.Frames(1, kDt);
    EXPECT_EQ(steps.back(), "child begins");
    EXPECT_TRUE(runner().IsRunning(id));
    // The child's end resumes the parent within the same frame; the handover costs no extra one.
    engine_.Frames(1, kDt);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "gate open", "child begins",
                                               "child ends", "parent ends"}));
    EXPECT_FALSE(runner().IsRunning(id));
}

TEST_F(RoutineTest, AnUntilThatOwnsStateReleasesItOnce) {
    auto flag = std::make_shared<bool>(false);
    std::weak_ptr<bool> watch = flag;
    auto waiter = [](std::shared_ptr<bool> shared) -> Routine {
        for (int i = 0; i < 2; ++i) {
            // The predicate holds its own shared_ptr copy, and a new Until is built and destroyed
            // on each pass, so a missed or doubled release would upset the reference count checked
            // at the end.
            const Until set{[shared] { return *shared; }};
            co_await set;
            *shared = false;
        }
    };
    runner().Start(waiter(flag));
    for (int i = 0; i < 2; ++i) {
        engine_.Frames(2, kDt);
        *flag = true;
        engine_.Frames(1, kDt);
        EXPECT_FALSE(*flag) << "round " << i;
    }
    flag.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, StoppedRoutinesNeverResumeAndReleaseTheirState) {
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    int ticks = 0;
    auto loop = [&ticks]([[maybe_unused]] std::shared_ptr<int> keep) -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    // Stopped by id.
    const RoutineId id = runner().Start(loop(alive));
    // From here the coroutine frame's keep parameter is the sole owner, so watch expires when that
    // frame is destroyed.
    alive.reset();
    engine_.Frames(2, kDt);
    runner().Stop(id);
    engine_.Frames(3, kDt);
    // One tick comes from Start and two from the frames before Stop; the three later frames add
    // none.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(watch.expired()) << "the coroutine frame was not destroyed";

    // Stopped with its owner.
    GameObject* owner = GameObject::Create("owner");
    ticks = 0;
    runner().Start(loop(nullptr), owner);
    engine_.Frames(2, kDt);
    // Destroying the owner ends the endless loop without a Stop call, giving the same count of 1 +
    // 2 ticks.
    GameObject::Destroy(owner);
    engine_.Frames(3, kDt);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(runner().count(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    test::LogCapture log;
    auto failing = []() -> Routine {
        // Waiting first makes the exception surface while a frame is being stepped, not inside
        // Start.
        co_await NextFrame{};
        throw std::runtime_error("chart missing");
    };
    runner().Start(failing());
    engine_.Frames(2, kDt);
    EXPECT_TRUE(log.Contains("routine failed: chart missing"));
    EXPECT_EQ(runner().count(), 0u);
}

}  // namespace
}  // namespace cadence
