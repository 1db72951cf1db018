/*
 * Checks input listeners, nested scrolling, moving text, fades and size followers on small widget
 * trees built in code. Most tests build under the fixture's canvas with Widget(), attach the
 * behaviour and set its object references by hand. Behaviours that work over time are then driven
 * by engine.Frames(), at 60 frames to the second, while the listener and drag tests call the
 * pointer handlers directly with their own event. The label test makes its own engine over the
 * packed content instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/ScreenComponents.h"
#include "screens/core/EventTriggerListener.h"
#include "screens/core/UIEventTriggerListener.h"
#include "screens/views/ComMarquee.h"
#include "screens/views/ContentSizeFilterEx.h"
#include "screens/views/ScrollerSwitcher.h"
#include "screens/views/TextClamMove.h"
#include "screens/views/TouchFade.h"
#include "screens/views/UGUISizeAutoChange.h"
#include "screens/widgets/DisplayText.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

class WidgetBehaviourTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterScreenComponents(); }
    WidgetBehaviourTest() {
        // The engine is a member, so it is already running when this body creates the first
        // objects.
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    // A widget of a given size under `parent`, pinned at the parent's centre.
    static RectTransform* Widget(const std::string& name, GameObject* parent, glm::vec2 size) {
        auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        return rect;
    }
    // A vertical scroll view of 100 x 100 whose content is 100 x 300.
    ScrollRect* ScrollView(const std::string& name, GameObject* parent) {
        RectTransform* view = Widget(name, parent, {100, 100});
        RectTransform* content = Widget(name + "Content", &view->gameObject(), {100, 300});
        auto* scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = &content->gameObject();
        // Clamped gives the content hard edges, so a view can be expected to rest at exactly 0 or
        // 1. The content has 300 - 100 = 200 units of travel.
        scroll->movementType = ScrollRect::MovementType::Clamped;
        return scroll;
    }

    test::TestEngine engine;
    GameObject* canvas = nullptr;
};

TEST_F(WidgetBehaviourTest, ListenersCallPressBeforeDownAndUpAndPassTheirObject) {
    GameObject* button = &Widget("Button", canvas, {50, 50})->gameObject();
    std::vector<std::string> calls;
    EventTriggerListener* listener = EventTriggerListener::Get(*button);
    // Get() adds a listener the first time and returns the same one afterwards, so handlers from
    // several callers gather on one object.
    EXPECT_EQ(EventTriggerListener::Get(*button), listener);
    listener->onPress.AddListener([&](bool down) { calls.push_back(down ? "press" : "release"); });
    listener->onPointerDown.AddListener([&](auto&) { calls.push_back("down"); });
    listener->onPointerUp.AddListener([&](auto&) { calls.push_back("up"); });
    listener->onPointerClick.AddListener([&](auto&) { calls.push_back("click"); });
    // Two handlers on one event must both run, in the order they were added.
    listener->onPointerClick.AddListener([&](auto&) { calls.push_back("click sound"); });
    // Added while the button is already active, so the only "enable" comes from switching it off
    // and on again below.
    listener->onEnable.AddListener([&](GameObject* o) { calls.push_back("enable " + o->name()); });
    PointerEventData event;
    listener->OnPointerDown(event);
    listener->OnPointerUp(event);
    listener->OnPointerClick(event);
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "down", "release", "up", "click",
                                               "click sound", "enable Button"}));

    UIEventTriggerListener* drag = UIEventTriggerListener::Get(*button);
    std::vector<std::string> drags;
    // Returns a handler that outlives this call: `what` is copied into it, while drags is held by
    // reference so that the three handlers fill one list.
    const auto record = [&](const char* what) {
        return [&drags, what](GameObject* o, PointerEventData&) {
            drags.push_back(std::string(what) + " " + o->name());
        };
    };
    drag->onBeginDrag.AddListener(record("begin"));
    drag->onDrag.AddListener(record("drag"));
    drag->onEndDrag.AddListener(record("end"));
    drag->OnBeginDrag(event);
    drag->OnDrag(event);
    drag->OnEndDrag(event);
    EXPECT_EQ(drags, (std::vector<std::string>{"begin Button", "drag Button", "end Button"}));
}

// The outer view scrolls the page; the inner list takes over at the page's bottom and
// gives the drag back at its own top. The pointer stays put, so only the direction of each
// drag step decides, against the positions set before each gesture.
TEST_F(WidgetBehaviourTest, ScrollerSwitcherHandsOneDragBetweenTheNestedViews) {
    ScrollRect* outer = ScrollView("Outer", canvas);
    // The list sits inside the page's content, so it moves along when the page scrolls.
    ScrollRect* inner = ScrollView("Inner", &outer->content.Get()->transform().gameObject());
    auto* switcher = GameObject::Create("Switcher", canvas)->AddComponent<ScrollerSwitcher>();
    switcher->parent = &outer->gameObject();
    switcher->child = &inner->gameObject();
    PointerEventData event;
    event.position = event.pressPosition = {10, 10};
    const glm::vec2 up{0, 5}, down{0, -5};
    // Sends one drag step and returns the view that holds the drag after it.
    const auto drag = [&](glm::vec2 delta) {
        event.delta = delta;
        switcher->OnDrag(event);
        return switcher->active();
    };
    // Ends the previous drag before moving the views, so no view is still dragging when its
    // position is set. Position 1 is the top and 0 the bottom. The first call ends a drag that
    // never began, which the switcher has to accept.
    const auto gesture = [&](float outerAt, float innerAt) {
        switcher->OnEndDrag(event);
        outer->SetVerticalNormalizedPosition(outerAt);
        inner->SetVerticalNormalizedPosition(innerAt);
        switcher->OnBeginDrag(event);
    };

    // Both half way: up moves the page; down goes to the list until it is back at its top.
    gesture(0.5f, 0.5f);
    EXPECT_TRUE(outer->isDragging());
    EXPECT_EQ(drag(up), outer);
    EXPECT_EQ(drag(down), inner);
    EXPECT_FALSE(outer->isDragging());
    EXPECT_TRUE(inner->isDragging());
    // A second downward step stays with the list, since one step does not bring it from half way
    // to its top.
    EXPECT_EQ(drag(down), inner);
    EXPECT_EQ(drag(up), outer);  // the page is not at its bottom: it takes the drag back
    EXPECT_TRUE(outer->isDragging());
    EXPECT_FALSE(inner->isDragging());

    // The page at its bottom hands an upward drag to the list, pinned; the list at its top
    // hands a downward one back, pinned too.
    gesture(0, 1);
    EXPECT_EQ(drag(up), inner);
    EXPECT_NEAR(outer->verticalNormalizedPosition(), 0, 1e-4);
    EXPECT_EQ(drag(down), outer);
    EXPECT_NEAR(inner->verticalNormalizedPosition(), 1, 1e-4);
    EXPECT_TRUE(outer->isDragging());
    EXPECT_FALSE(inner->isDragging());

    // The page holds the drag at this point, and ending the gesture must release it.
    switcher->OnEndDrag(event);
    EXPECT_FALSE(outer->isDragging());
}

TEST_F(WidgetBehaviourTest, TextClamMoveStaysWhileNarrowAndScrollsOnceWider) {
    RectTransform* frame = Widget("Frame", canvas, {100, 20});
    RectTransform* text = Widget("Text", &frame->gameObject(), {80, 20});
    // An offset other than zero, so that returning to the start can be told apart from a plain
    // reset to 0.
    text->anchoredPosition = {3, 0};
    auto* mover = frame->gameObject().AddComponent<TextClamMove>();
    mover->graphic = &text->gameObject();
    // The speed is in units per frame: ten frames at 2 take the text from 3 to -17.
    mover->speed = 2;
    engine.Frames(30);
    EXPECT_FALSE(mover->isMoving());
    EXPECT_EQ(text->anchoredPosition, glm::vec2(3, 0));

    text->sizeDelta.x = 140;  // the text grew past its frame
    engine.Frames(1);
    EXPECT_TRUE(mover->isMoving());
    engine.Frames(9);
    EXPECT_FLOAT_EQ(text->anchoredPosition.x, 3 - 2 * 10);
    // maxDelta 40, pivot 0.5: it turns at -20 and at +20.
    float lowest = 0, highest = -100;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frames(1);
        lowest = std::min(lowest, text->anchoredPosition.x);
        highest = std::max(highest, text->anchoredPosition.x);
    }
    // The text moves in steps of 2 from 3, so it passes -20 at -21 and turns there, then passes
    // +20 at 21. The tolerance allows one step either way. A crossing takes 21 frames, so 120
    // frames hold several turns.
    EXPECT_NEAR(lowest, -21, 1.01);
    EXPECT_NEAR(highest, 21, 1.01);

    text->sizeDelta.x = 60;  // narrow again: back to where it started, still
    engine.Frames(5);
    EXPECT_FALSE(mover->isMoving());
    EXPECT_EQ(text->anchoredPosition, glm::vec2(3, 0));
}

// With a label the words decide, not the label's rectangle.
TEST(TextScrollerLabelTest, ALabelScrollsOnceItsWordsOutgrowTheFrame) {
    test::TestEngine engine{test::PackedContent()};
    Input::SetScreenSize(1080, 1920);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* frame = GameObject::Create("Frame", canvas)->AddComponent<RectTransform>();
    frame->sizeDelta = {200, 40};
    GameObject* labelObject = GameObject::Create("Label", &frame->gameObject());
    auto* rect = labelObject->AddComponent<RectTransform>();
    // The label's rectangle is as wide as the frame and stays so; only the longer words can start
    // the movement.
    rect->sizeDelta = {200, 40};
    auto* label = labelObject->AddComponent<Text>();
    label->text = "Short";
    auto* marquee = frame->gameObject().AddComponent<ComMarquee>();
    marquee->graphic = labelObject;
    engine.Frames(10);
    EXPECT_FALSE(marquee->isMoving());
    EXPECT_EQ(rect->anchoredPosition.x, 0);
    label->text = "A song title far too long to fit in its little frame";
    engine.Frames(10);
    EXPECT_GT(label->preferredWidth(), 200);
    EXPECT_TRUE(marquee->isMoving());
    // The movement begins to the left, which brings the hidden end of the title into view.
    EXPECT_LT(rect->anchoredPosition.x, 0);
}

TEST_F(WidgetBehaviourTest, TouchFadeFadesItsHintInAfterADelayEachTimeItIsShown) {
    GameObject* holder = GameObject::Create("Hint", canvas);
    // TouchFade is given no reference to its hint, so the child and its CanvasGroup are in place
    // before the component is added.
    GameObject* hint = GameObject::Create("TouchHintAnim", holder);
    auto* group = hint->AddComponent<CanvasGroup>();
    holder->AddComponent<TouchFade>();
    for (int shown = 0; shown < 2; ++shown) {
        EXPECT_FLOAT_EQ(group->groupAlpha, 0);
        engine.Frames(27);  // 0.45 s: still waiting
        EXPECT_FLOAT_EQ(group->groupAlpha, 0);
        engine.Frames(33);  // 1 s: half way
        EXPECT_GT(group->groupAlpha, 0.05f);
        EXPECT_LT(group->groupAlpha, 0.95f);
        // Brings the total to 100 frames, about 1.67 s, by which time the fade must have finished.
        engine.Frames(40);
        EXPECT_FLOAT_EQ(group->groupAlpha, 1);
        // Hiding and showing the holder must start the wait again from zero alpha; the top of the
        // second pass checks it.
        holder->SetActive(false);
        holder->SetActive(true);
    }
}

// A bubble around a text in a row: the bubble follows the text's size with its margins,
// and the row moves its neighbour along.
TEST_F(WidgetBehaviourTest, SizeAutoChangeFollowsItsTargetAndRelaysTheRow) {
    RectTransform* row = Widget("Row", canvas, {500, 50});
    auto* layout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    // Created before its neighbour, so the row places it first and a wider bubble pushes the
    // neighbour along.
    RectTransform* bubble = Widget("Bubble", &row->gameObject(), {10, 10});
    RectTransform* neighbour = Widget("Neighbour", &row->gameObject(), {30, 30});
    RectTransform* text = Widget("Text", &bubble->gameObject(), {80, 20});
    auto* follow = bubble->gameObject().AddComponent<UGUISizeAutoChange>();
    follow->target = &text->gameObject();
    follow->layout = &row->gameObject();
    follow->left = 4;
    follow->right = 6;
    follow->top = 1;
    follow->bottom = 3;
    layout->spacing = 0;
    engine.Frames(1);
    // The width is 80 + 4 + 6 and the height 20 + 1 + 3. When the text grows to 120 the width
    // becomes 130, and the neighbour must move by the same 40.
    EXPECT_EQ(bubble->size(), glm::vec2(90, 24));
    const float neighbourAt = neighbour->anchoredPosition.x;
    text->sizeDelta.x = 120;
    engine.Frames(1);
    EXPECT_EQ(bubble->size(), glm::vec2(130, 24));
    EXPECT_FLOAT_EQ(neighbour->anchoredPosition.x, neighbourAt + 40);
}

// The list gets what the panel has left: 1000 less the header's 200 and the offset of 50, which is
// 750. The content then wraps the list together with its vertical position of 150, giving 900. The
// width is left alone.
TEST_F(WidgetBehaviourTest, ContentSizeFilterFitsTheListUnderItsHeader) {
    RectTransform* panel = Widget("Panel", canvas, {300, 1000});
    RectTransform* header = Widget("Header", &panel->gameObject(), {300, 200});
    RectTransform* content = Widget("Content", &panel->gameObject(), {300, 100});
    RectTransform* list = Widget("List", &content->gameObject(), {300, 100});
    list->anchoredPosition.y = 150;
    auto* fit = content->gameObject().AddComponent<ContentSizeFilterEx>();
    fit->parent = &panel->gameObject();
    fit->child = &list->gameObject();
    fit->filter = &header->gameObject();
    fit->OffsetY = 50;
    engine.Frames(1);
    EXPECT_FLOAT_EQ(list->size().y, 1000 - 200 - 50);
    EXPECT_FLOAT_EQ(content->size().y, 750 + 150);
    EXPECT_FLOAT_EQ(list->size().x, 300);
}

// The first name holds a backslash and the letter n as two characters, which become one real line
// break. The same pair in a Latin title is shown as written. The lone backslash has no character
// after it, so the search for a pair must not read past the end.
TEST_F(WidgetBehaviourTest, SongTitlesBreakWrittenLinesOnlyInArabic) {
    auto* label = Widget("Title", canvas, {300, 80})->gameObject().AddComponent<Text>();
    struct Case {
        std::string_view name;
        std::string_view shown;
    };
    for (const Case& c : {Case{"\u0646\u064a\u0648\u0646\\n\u062c\u0627\u062f\u0629",
                               "\u0646\u064a\u0648\u0646\n\u062c\u0627\u062f\u0629"},
                          Case{"Back\\nslash", "Back\\nslash"},
                          Case{"\u0646\\", "\u0646\\"},  // a lone backslash at the end
                          Case{"", ""}}) {
        DisplayText::ShowSongTitle(&label->gameObject(), c.name);
        EXPECT_EQ(label->text, c.shown) << c.name;
    }
    // A missing label is accepted: the test passes when this call simply returns.
    DisplayText::ShowSongTitle(static_cast<GameObject*>(nullptr), "no label");
}

}  // namespace
}  // namespace cadence
