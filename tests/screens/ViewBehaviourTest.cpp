#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Templates.h"
#include "platform/ui/PointerEventData.h"
#include "screens/ScreenComponents.h"
#include "screens/views/DelayEnableAnim.h"
#include "screens/views/DragScrollView.h"
#include "screens/views/Switcher.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

const test::TestEngine::ResourceFiles kViews = {
    {"UI/Tab.json", R"({"name": "Tab", "children": [
        {"name": "Selected"}, {"name": "Plain"},
        {"name": "Group", "active": false, "components": [{"type": "GroupActive",
            "sceneObjects": ["Selected"], "unSceneObjects": ["Plain"]}]},
        {"name": "Toggle", "components": [{"type": "Switcher", "turnOn": "Toggle/On",
            "turnOff": "Toggle/Off",
            "IsOn": true}], "children": [{"name": "On"}, {"name": "Off"}]},
        {"name": "Late", "components": [{"type": "DelayEnableAnim", "delay": 0.5,
            "target": "Late/Badge"}], "children": [{"name": "Badge"}]},
        {"name": "Click", "components": [{"type": "PlaySound", "SoundName": "nope"}]}]})"},
    {"UI/List.json", R"({"name": "List", "components": [{"type": "RectTransform"},
        {"type": "DragScrollView", "content": "Content", "horizontal": false,
         "inertia": false}], "children": [{"name": "Content",
         "components": [{"type": "RectTransform"}]}]})"}};

class ViewBehaviourTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterScreenComponents(); }
    test::TestEngine engine{kViews};
    ObjectPool& pool = engine->pool();

    static bool Active(GameObject* tab, const char* path) {
        return tab->FindChild(path)->activeSelf();
    }
};

// The tab goes through two pooled lives: its references must keep working in the second.
TEST_F(ViewBehaviourTest, BehavioursWorkInEveryPooledLife) {
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        test::LogCapture log;
        GameObject* tab = pool.Spawn("UI/Tab", nullptr);
        // GroupActive: enabled shows one group and hides the other; disabled the reverse.
        tab->FindChild("Group")->SetActive(true);
        EXPECT_TRUE(Active(tab, "Selected"));
        EXPECT_FALSE(Active(tab, "Plain"));
        tab->FindChild("Group")->SetActive(false);
        EXPECT_FALSE(Active(tab, "Selected"));
        EXPECT_TRUE(Active(tab, "Plain"));
        // Switcher: applied at start and on every change.
        engine.Frames(1);
        auto* toggle = tab->FindChild("Toggle")->GetComponent<Switcher>();
        EXPECT_TRUE(Active(tab, "Toggle/On"));
        EXPECT_FALSE(Active(tab, "Toggle/Off"));
        toggle->SetIsOn(false);
        EXPECT_FALSE(Active(tab, "Toggle/On"));
        EXPECT_TRUE(Active(tab, "Toggle/Off"));
        toggle->SetIsOn(true);
        // DelayEnableAnim: hidden from creation, shown after the delay.
        EXPECT_FALSE(Active(tab, "Late/Badge"));
        engine.Frames(25);
        EXPECT_FALSE(Active(tab, "Late/Badge"));
        engine.Frames(10);
        EXPECT_TRUE(Active(tab, "Late/Badge"));
        // PlaySound: asks for its sound each time it is enabled.
        EXPECT_TRUE(log.Contains("Load clip errornope"));
        pool.Recycle(tab);
    }
}

// A template's drag-aware list has the scroll view's fields, and tells its owner of a drag
// before it scrolls.
TEST_F(ViewBehaviourTest, ADragScrollViewReadsTheScrollFieldsAndCallsBeforeScrolling) {
    GameObject* list = pool.Spawn("UI/List", nullptr);
    auto* view = list->GetComponent<DragScrollView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->content.Get(), list->FindChild("Content"));
    EXPECT_FALSE(view->horizontal);
    EXPECT_FALSE(view->inertia);
    std::string calls;
    view->startDrag = [&] { calls += view->isDragging() ? "start(dragging) " : "start "; };
    view->endDrag = [&] { calls += view->isDragging() ? "end(dragging)" : "end"; };
    PointerEventData event;
    view->OnBeginDrag(event);
    view->OnEndDrag(event);
    EXPECT_EQ(calls, "start end(dragging)");
}

}  // namespace
}  // namespace cadence
