/*
 * Hand-made SDL events go into SdlInput, and the tests read back the static Input state that
 * results. Mouse, wheel and finger events pass through Handle, while a key table passes through
 * UpdateSteering. Input::BeginFrame marks the frame boundary, so a fresh press or a scroll is seen
 * in one frame and gone in the next.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include "platform/Input.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// SDL keeps motion and button data in different members of the event union, so the type decides
// which one is filled. Every type but motion becomes a left button event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // A HiDPI window: 400x800 screen units over 800x1600 pixels.
    void SetUp() override { input_.SetSizes(400, 800, 800, 1600); }
    test::TestEngine engine_;  // owns the pointer state SdlInput feeds
    SdlInput input_;
};

TEST_F(SdlInputTest, MouseBecomesThePrimaryPointerInPixelsFromTheBottom) {
    EXPECT_EQ(Input::screenWidth(), 800);
    EXPECT_EQ(Input::screenHeight(), 1600);
    // The window has two pixels per unit, so (100, 200) is pixel (200, 400) from the top, and
    // flipping y gives 1600 - 400 = 1200.
    input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(200, 1200));
    Input::BeginFrame();
    input_.Handle(Mouse(SDL_MOUSEMOTION, 150, 200));
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(300, 1200));
    input_.Handle(Mouse(SDL_MOUSEBUTTONUP, 150, 200));
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, WheelTurnsAddUpForTheFrame) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    input_.Handle(wheel);
    input_.Handle(wheel);
    EXPECT_EQ(Input::scrollDelta(), glm::vec2(0, 3));
    Input::BeginFrame();
    EXPECT_EQ(Input::scrollDelta(), glm::vec2(0));
}

// Fingers count one by one, the first leads, and the mouse SDL makes up from them is ignored.
TEST_F(SdlInputTest, TouchesCountAndWinOverTheirSynthesisedMouse) {
    // Finger coordinates are fractions of the window: 0.25 of 800 is 200, and 0.5 of 1600 is 800.
    input_.Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.5f));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(200, 800));
    // The touch mouse id is the mark to ignore. Taken as a real mouse, this event would move the
    // pointer to (20, 1580).
    input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    input_.Handle(Mouse(SDL_MOUSEMOTION, 10, 10, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(200, 800));
    input_.Handle(Finger(SDL_FINGERDOWN, 0.9f, 0.9f));
    EXPECT_EQ(Input::touchCount(), 2);
    input_.Handle(Finger(SDL_FINGERMOTION, 0.8f, 0.8f));  // a second finger moving
    input_.Handle(Finger(SDL_FINGERUP, 0.9f, 0.9f));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::pointerHeld());
    input_.Handle(Finger(SDL_FINGERUP, 0.25f, 0.5f));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(SdlInputTest, ArrowsAndLettersSteerTheSameWay) {
    struct Case {
        std::vector<SDL_Scancode> held;
        float axis;
    };
    for (const Case& c :
         {Case{{SDL_SCANCODE_LEFT}, -1}, Case{{SDL_SCANCODE_A}, -1}, Case{{SDL_SCANCODE_RIGHT}, 1},
          Case{{SDL_SCANCODE_D}, 1}, Case{{SDL_SCANCODE_LEFT, SDL_SCANCODE_D}, 0}, Case{{}, 0}}) {
        // A fresh zeroed table per case keeps keys from carrying over. Left with D gives -1 + 1 =
        // 0.
        Uint8 keys[SDL_NUM_SCANCODES] = {};
        for (SDL_Scancode k : c.held)
            keys[k] = 1;
        input_.UpdateSteering(keys);
        EXPECT_EQ(Input::steerAxis(), c.axis) << c.held.size();
    }
}

}  // namespace
}  // namespace cadence
