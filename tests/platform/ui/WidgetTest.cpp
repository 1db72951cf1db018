/*
 * Taps and drags toggles and a slider through the engine's input, and applies layout groups
 * directly, comparing the results with positions and values worked out by hand. The fixture
 * supplies a canvas and a finger; a tap or swipe runs whole engine frames, so widgets react as
 * they would to a real pointer. Values are checked straight after the gesture, while the slider's
 * graphics are read after one more frame. Layout checks need no frame, because ApplyLayout is
 * called explicitly.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen has the canvas's reference size, so canvas units and pointer pixels agree and
        // the same numbers serve for both.
        Input::SetScreenSize(1080, 1920);
        canvas_ = &test::MakeCanvas("canvas", 0)->gameObject();
    }
    // A 100x100 toggle at x with a check mark child.
    Toggle* AddToggle(float x, GameObject* group) {
        // Pinned to the canvas's bottom left corner, the box covers x to x + 100 and 0 to 100 in
        // height, so a tap at (x + 50, 50) hits its middle.
        Image* box = test::MakeImage(*canvas_, "toggle", {0, 0}, {x, 0}, {100, 100});
        auto* toggle = box->gameObject().AddComponent<Toggle>();
        // The check mark has no Image of its own; the box is what catches the pointer.
        toggle->checkGraphic =
            &test::MakeWidget(box->gameObject(), "check", {0, 0}, {0, 0}, {1, 1})->gameObject();
        toggle->group = group;
        // Every toggle starts off, so the first tap is what turns one on in the group.
        toggle->isOn = false;
        return toggle;
    }

    test::TestEngine engine_;
    test::Finger finger_{*engine_};
    GameObject* canvas_ = nullptr;
};

TEST_F(WidgetTest, TogglesOfAGroupActAsRadioButtons) {
    // The group object stands outside the canvas: toggles belong to it through their group field,
    // not through their parent.
    GameObject* groupObject = GameObject::Create("group");
    auto* group = groupObject->AddComponent<ToggleGroup>();
    Toggle* toggles[3] = {AddToggle(0, groupObject), AddToggle(200, groupObject),
                          AddToggle(400, groupObject)};
    int changes = 0;
    for (Toggle* t : toggles)
        t->onValueChanged.AddListener([&](bool) { ++changes; });
    engine_->RunFrame(1.0f / 60);
    struct Case {
        const char* name;
        float tapX;
        bool allowOff;
        bool on[3];
        int changes;
    };
    // The state carries over from case to case. When the third takes over there are 2 changes, one
    // for the first going off and one for the third coming on. Tapping the lit one again gives 0
    // while switching off is not allowed, and 1 once it is.
    const Case cases[] = {
        {"first on", 50, false, {true, false, false}, 1},
        {"third takes over", 450, false, {false, false, true}, 2},
        {"the one on stays on", 450, false, {false, false, true}, 0},
        {"with switching off allowed it goes off", 450, true, {false, false, false}, 1},
    };
    for (const Case& c : cases) {
        group->allowSwitchOff = c.allowOff;
        // Counts the notifications of this tap alone, summed over all three toggles.
        changes = 0;
        finger_.Tap({c.tapX, 50});
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(toggles[i]->isOn, c.on[i]) << c.name << " " << i;
            EXPECT_EQ(toggles[i]->checkGraphic->activeSelf(), c.on[i]) << c.name << " " << i;
        }
        EXPECT_EQ(changes, c.changes) << c.name;
    }
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, ASliderFollowsThePointerAlongItsTrack) {
    // A 400-wide track at the left edge with a fill and a knob.
    Image* track = test::MakeImage(*canvas_, "track", {0, 0.5f}, {0, 0}, {400, 40});
    // Starts with no width; with the top anchor set to 1 it spans the track's height, and the
    // slider sets its extent along the track through the anchors.
    RectTransform* fill = test::MakeWidget(track->gameObject(), "fill", {0, 0}, {0, 0}, {0, 0});
    fill->anchorMax = {0, 1};
    RectTransform* knob =
        test::MakeWidget(track->gameObject(), "knob", {0, 0.5f}, {0, 0}, {40, 40});
    // Centres the knob on the point of the value; with the pivot left at 0 its left edge would sit
    // there instead.
    knob->pivot = {0.5f, 0.5f};
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->fillRect = &fill->gameObject();
    slider->handleRect = &knob->gameObject();
    slider->maxValue = 10;
    // Lies outside the slider's range, so it cannot be mistaken for a reported value.
    float heard = -1;
    slider->onValueChanged.AddListener([&](float v) { heard = v; });

    // 100 along a track of 400 is a quarter, which on a scale up to 10 gives 2.5. The track's
    // middle is at y 960.
    finger_.Tap({100, 960});
    EXPECT_FLOAT_EQ(slider->value, 2.5f);
    EXPECT_FLOAT_EQ(heard, 2.5f);
    engine_->RunFrame(1.0f / 60);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
    EXPECT_NEAR(knob->ScreenRect().center().x, 100, 0.01f);

    slider->wholeNumbers = true;
    finger_.Swipe({100, 960}, {290, 960});
    EXPECT_FLOAT_EQ(slider->value, 7.0f) << "7.25 rounded";
    // The press begins on the track, but the finger ends at 900, far past the track's end at 400.
    // Unclamped, that would be 22.5.
    finger_.Swipe({290, 960}, {900, 960});
    EXPECT_FLOAT_EQ(slider->value, 10.0f) << "held at the end";

    slider->direction = Slider::Direction::RightToLeft;
    slider->SetValue(2);
    engine_->RunFrame(1.0f / 60);
    // Filling from the right, a value of 2 out of 10 covers the last fifth, from 1 - 0.2 = 0.8 to
    // 1.
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.8f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);

    slider->SetInteractable(false);
    // In the reversed direction this point stands for 7.5, so a value still at 2 shows that the
    // tap had no effect.
    finger_.Tap({100, 960});
    EXPECT_FLOAT_EQ(slider->value, 2.0f) << "a progress bar ignores the pointer";
}

TEST_F(WidgetTest, LayoutGroupsLineChildrenUp) {
    RectTransform* row = test::MakeWidget(*canvas_, "row", {0, 0}, {0, 0}, {500, 200});
    auto* layout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->padding = {20, 30, 5, 15};  // left, right, top, bottom
    // The two children have different anchors and pivots, yet both must end up where the layout
    // puts them.
    RectTransform* a = test::MakeWidget(row->gameObject(), "a", {0.5f, 0.5f}, {0, 0}, {100, 50});
    RectTransform* b = test::MakeWidget(row->gameObject(), "b", {1, 1}, {0, 0}, {60, 80});
    // Far wider than the row, so counting this inactive child would shift every rectangle expected
    // below.
    test::MakeWidget(row->gameObject(), "hidden", {0, 0}, {0, 0}, {999, 10})
        ->gameObject()
        .SetActive(false);
    struct Case {
        LayoutGroup::Alignment alignment;
        // Each rectangle is its lower left corner, then its upper right. For MiddleCenter the area
        // is 450 wide, so (450 - 170) / 2 = 140 is left on each side and a starts at 20 + 140 =
        // 160. Each child is centred in height by itself: a at 15 + (180 - 50) / 2 = 80.
        UiRect a, b;
    };
    // The area is x 20..470, y 15..195; the row is 170 wide.
    const Case cases[] = {
        {LayoutGroup::Alignment::UpperLeft, {{20, 145}, {120, 195}}, {{130, 115}, {190, 195}}},
        {LayoutGroup::Alignment::MiddleCenter, {{160, 80}, {260, 130}}, {{270, 65}, {330, 145}}},
        {LayoutGroup::Alignment::LowerRight, {{300, 15}, {400, 65}}, {{410, 15}, {470, 95}}},
    };
    for (const Case& c : cases) {
        layout->childAlignment = c.alignment;
        layout->ApplyLayout();
        EXPECT_EQ(a->CanvasRect(), c.a) << static_cast<int>(c.alignment);
        EXPECT_EQ(b->CanvasRect(), c.b) << static_cast<int>(c.alignment);
    }

    // A column that fits its content: two 50-high children, 10 apart, and the padding.
    auto* column = test::MakeWidget(*canvas_, "column", {0, 1}, {0, 0}, {300, 0});
    column->pivot = {0, 1};
    auto* vertical = column->gameObject().AddComponent<VerticalLayoutGroup>();
    vertical->spacing = 10;
    vertical->padding = {0, 0, 5, 15};
    // The height starts at 0 and has to grow to 5 + 50 + 10 + 50 + 15 = 130.
    vertical->fitContent = true;
    test::MakeWidget(column->gameObject(), "1", {0, 0}, {0, 0}, {300, 50});
    RectTransform* second = test::MakeWidget(column->gameObject(), "2", {0, 0}, {0, 0}, {300, 50});
    vertical->ApplyLayout();
    EXPECT_EQ(column->rect().height(), 130.0f);
    // The column hangs from the canvas's top at 1920. The second child starts 5 + 50 + 10 = 65
    // below that and ends at 115.
    EXPECT_EQ(second->CanvasRect(), (UiRect{{0, 1920 - 115}, {300, 1920 - 65}}));
}

}  // namespace
}  // namespace cadence
