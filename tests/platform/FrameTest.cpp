#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(StageHookTest, HooksRunInOrderAndStopOnceRemovedEvenMidStage) {
    test::TestEngine engine;
    std::vector<std::string> ran;
    StageHookId second;
    StageHookId third;
    int firstCalls = 0;
    engine->AddStageHook(FrameStage::Update, [&](float) {
        ran.push_back("first");
        if (++firstCalls == 2) engine->RemoveStageHook(third);  // later in this same stage
    });
    second = engine->AddStageHook(FrameStage::Update, [&](float) {
        ran.push_back("second");
        engine->RemoveStageHook(second);  // itself
        engine->AddStageHook(FrameStage::Update, [&](float) { ran.push_back("added"); });
    });
    third = engine->AddStageHook(FrameStage::Update, [&](float) { ran.push_back("third"); });
    engine.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    ran.clear();
    engine.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

// The UI takes presses over its widgets in the Input stage; the world (the ball's drag) then
// sees nothing of them, from the press to the lift, and sees the next press again.
TEST(InputRoutingTest, APressTakenByTheUiNeverReachesTheWorld) {
    test::TestEngine engine;
    struct Frame {
        bool held;
        bool overWidget;
        bool uiSees;
        bool worldSees;
    };
    const std::vector<Frame> frames = {
        {true, true, true, false},    // press on a button
        {true, false, true, false},   // dragged off it: still the UI's
        {false, false, true, false},  // lifted: the UI sees the lift
        {true, false, true, true},    // a new press on the road
        {true, true, true, true},     // dragged over a button: still the world's
        {false, false, true, true},
    };
    std::size_t at = 0;
    bool uiSaw = false;
    bool worldSaw = false;
    engine->AddStageHook(FrameStage::Input, [&](float) {
        const Frame& f = frames[at];
        Input::SetTouchCount(f.held ? 1 : 0);
        Input::SetPointer({10.0f, 10.0f}, f.held);
        if (Input::pointerDown(PointerLayer::Ui) && f.overWidget)
            Input::TakePointer(PointerLayer::Ui);
        uiSaw = Input::pointerHeld(PointerLayer::Ui) || Input::pointerUp(PointerLayer::Ui);
        worldSaw = Input::pointerHeld() || Input::pointerUp() || Input::touchCount() > 0;
    });
    for (at = 0; at < frames.size(); ++at) {
        engine.Frames(1);
        EXPECT_EQ(uiSaw, frames[at].uiSees) << "frame " << at;
        EXPECT_EQ(worldSaw, frames[at].worldSees) << "frame " << at;
    }
}

}  // namespace
}  // namespace cadence
