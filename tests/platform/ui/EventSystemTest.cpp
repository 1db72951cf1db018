/*
 * Drives a simulated finger over three overlapping canvases and counts who receives each press:
 * the centre button, the back button or the world. The buttons count clicks through their
 * listeners, and a hook in the update stage counts presses that the UI left alone. The tests tap
 * fixed points and compare the counters, covering the order of layers, what makes a click, and how
 * disabled buttons and groups behave. Positions are screen pixels on a 1080 by 1920 screen.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Three layers on a portrait screen: a full-screen button at the bottom, a picture that
// handles nothing on the left in the middle, a small button in the centre at the top.
class EventSystemTest : public ::testing::Test {
protected:
    // The second argument of MakeCanvas orders the layers, the highest on top. The back button is
    // 1600 high on a 1920 screen, so it covers y from 160 to 1760 and leaves a strip at either end
    // where a press meets no UI.
    void SetUp() override {
        Input::SetScreenSize(1080, 1920);
        GameObject& main = test::MakeCanvas("Main", 0)->gameObject();
        GameObject& middle = test::MakeCanvas("Middle", 1)->gameObject();
        GameObject& top = test::MakeCanvas("Top", 2)->gameObject();
        back_ = AddButton(*test::MakeImage(main, "back", {0.5f, 0.5f}, {0, 0}, {1080, 1600}),
                          backClicks_);
        test::MakeImage(middle, "picture", {0, 0.5f}, {0, 0}, {300, 300});
        centre_ = AddButton(*test::MakeImage(top, "centre", {0.5f, 0.5f}, {0, 0}, {200, 100}),
                            centreClicks_);
        // A press the world sees is counted after the UI has had its turn.
        engine_->AddStageHook(FrameStage::Update, [this](float) {
            if (Input::pointerDown()) ++worldPresses_;
        });
    }
    Button* AddButton(Image& image, int& clicks) {
        auto* button = image.gameObject().AddComponent<Button>();
        // The listener keeps a reference to the counter, so the counter has to live as long as the
        // button can click; the fixture's members do.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Declared before the finger, which is built from it; members are initialised in the order of
    // their declaration.
    test::TestEngine engine_;
    test::Finger finger_{*engine_};
    Button* back_ = nullptr;
    Button* centre_ = nullptr;
    int backClicks_ = 0;
    int centreClicks_ = 0;
    int worldPresses_ = 0;
};

TEST_F(EventSystemTest, TheTopLayerWinsAndTakesThePointerFromTheWorld) {
    struct Case {
        const char* name;
        glm::vec2 at;
        int centre, back, world;
    };
    const Case cases[] = {
        {"centre button over the back one", {540, 960}, 1, 0, 0},
        {"back button alone", {540, 300}, 0, 1, 0},
        {"picture over the back button blocks it", {100, 960}, 0, 0, 0},
        {"empty screen reaches the world", {540, 1850}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Taps add to the counters, so they start from zero for each case.
        centreClicks_ = backClicks_ = worldPresses_ = 0;
        finger_.Tap(c.at);
        EXPECT_EQ(centreClicks_, c.centre) << c.name;
        EXPECT_EQ(backClicks_, c.back) << c.name;
        EXPECT_EQ(worldPresses_, c.world) << c.name;
    }
    EXPECT_EQ(engine_->events().Raycast({540, 960})->name(), "centre");
}

// The button spans x 440 to 640 and y 910 to 1010. Moving by (5, 2) stays inside and still clicks,
// while x = 900 is outside and y = 1850 is above all the layers.
TEST_F(EventSystemTest, AClickNeedsTheDownAndTheUpInside) {
    struct Case {
        const char* name;
        glm::vec2 from, to;
        int clicks;
    };
    const Case cases[] = {
        {"tap", {540, 960}, {540, 960}, 1},
        {"small wobble", {540, 960}, {545, 962}, 1},
        {"down inside, up outside", {540, 960}, {900, 960}, 0},
        {"down outside, up inside", {900, 1850}, {540, 960}, 0},
        {"dragged away and back", {540, 960}, {540, 960}, 0},
    };
    for (const Case& c : cases) {
        centreClicks_ = 0;
        // This case has the same start and end as the plain tap, so it is picked by name and given
        // its way out and back here.
        if (std::string(c.name) == "dragged away and back") {
            // A drag handler above the button turns the long move into a drag.
            auto* scroll = centre_->gameObject().parent()->AddComponent<ScrollRect>();
            finger_.Frame(c.from, true);
            // Moving up by 60 reaches y = 1020, past the button's top edge at 1010. The release is
            // inside again but must not click, since the press has become a drag.
            finger_.Frame(c.from + glm::vec2(0, 60), true);
            finger_.Frame(c.to, false);
            GameObject::Destroy(scroll);
        } else {
            finger_.Swipe(c.from, c.to);
        }
        EXPECT_EQ(centreClicks_, c.clicks) << c.name;
    }
}

TEST_F(EventSystemTest, DisabledButtonsAndGroupsDoNotClick) {
    centre_->SetInteractable(false);
    finger_.Tap({540, 960});
    EXPECT_EQ(centreClicks_, 0);
    EXPECT_EQ(backClicks_, 0) << "a disabled button still covers what is below it";
    // Switched back on so that the next tap can be stopped by the group alone.
    centre_->SetInteractable(true);
    auto* group = centre_->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    finger_.Tap({540, 960});
    EXPECT_EQ(centreClicks_, 0);
    group->interactable = true;
    // The group is interactable again, so only the raycast setting keeps the centre button from
    // clicking.
    group->blocksRaycasts = false;
    finger_.Tap({540, 960});
    EXPECT_EQ(centreClicks_, 0);
    // The counters are not reset in this test, so exactly 1 also proves that neither of the two
    // earlier blocked taps reached the back button.
    EXPECT_EQ(backClicks_, 1) << "a group that blocks no raycasts lets the press through";
}

}  // namespace
}  // namespace cadence
