/*
 * Drives the screen manager through showing, hiding, reusing and reparenting small test screens
 * built from in-memory JSON. Each screen class counts its hook calls in a static record that
 * outlives its instances, and the tests compare that record with the manager's dictionaries and
 * the object tree. Animated cases step the engine frame by frame, so the events of the Screen
 * controller fire at known moments. The fixture constructor clears the records and its destructor
 * puts the log level back, which keeps one test's state out of the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenComponents.h"
#include "screens/core/ParamList.h"
#include "screens/core/UI.h"
#include "screens/core/UIAni.h"
#include "screens/core/UIMgr.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// What the hooks of one screen class saw, across all its instances.
struct HookCounts {
    // The three counters tell building from reopening: an instance that is reused adds to show but
    // not to init. The actions list takes entries from three different hooks, so a test can check
    // their order relative to each other.
    int init = 0, show = 0, hide = 0;
    std::vector<std::string> actions;
};

// Self is not used in the body. It makes each derived screen a separate instantiation with its own
// static counts, where a plain base class would share one record among them.
template <class Self>
class CountingScreen : public UI {
public:
    static inline HookCounts counts;
    GameObject* title = nullptr;
    // Optional because UIAni is constructed from the screen itself, which happens in Init. Tests
    // may dereference it only after the screen has been shown.
    std::optional<UIAni> ani;

    void ShowAction() override { counts.actions.push_back("ShowAction"); }
    void HideAction() override { counts.actions.push_back("HideAction"); }
    void PlayAction(const std::string& ani) override { counts.actions.push_back(ani); }

protected:
    // Looks the widget up once and keeps the pointer, which Show later compares with a new lookup.
    // Without a ParamList the title stays null.
    void Init() override {
        ++counts.init;
        title = paramList ? paramList->FindSceneObject("标题") : nullptr;
        ani.emplace(*this);
    }
    void Show() override {
        ++counts.show;
        // The widget reference must still reach its object in every pooled life.
        if (paramList) {
            EXPECT_EQ(paramList->FindSceneObject("标题"), title);
        }
    }
    void Hide() override { ++counts.hide; }
};

class UIReused : public CountingScreen<UIReused> {};
class UINoteDestroy : public CountingScreen<UINoteDestroy> {};
class UIAnimated : public CountingScreen<UIAnimated> {};
// Has neither a template in kScreens nor a registration, so showing it exercises the failure path.
class UINotShipped : public UI {};

// A screen with one named widget; `extra` adds components to its root.
std::string ScreenTemplate(const std::string& type, const std::string& extra = "") {
    // The extra text is spliced directly behind the ParamList object inside the components array,
    // so a non-empty value must begin with a comma. The name 标题 maps to the child called Title,
    // which is what FindSceneObject resolves.
    return R"({"name": "root", "components": [{"type": ")" + type + R"("},
        {"type": "ParamList", "nameSceneObject": [{"name": "标题", "value": "Title"}]})" +
           extra + R"(], "children": [{"name": "Title"}]})";
}

// Screen files are keyed as UI/ plus the class name. In the controller, Show fires its event at
// 0.2 s and goes on to Idle, while Hide fires Coin at 0.1 s and Hide at 0.2 s and names no next
// state.
const test::TestEngine::ResourceFiles kScreens = {
    {"UI/UIReused.json", ScreenTemplate("UIReused")},
    {"UI/UINoteDestroy.json", ScreenTemplate("UINoteDestroy")},
    {"UI/UIAnimated.json",
     ScreenTemplate("UIAnimated", R"(, {"type": "Animator", "controller": "Screen"})")},
    {"Animations/Screen.json", R"({"default": "Idle", "states": {
        "Idle": {"length": 1},
        "Show": {"length": 0.2, "loop": false, "next": "Idle",
                 "events": [{"time": 0.2, "name": "Show"}]},
        "Hide": {"length": 0.2, "loop": false,
                 "events": [{"time": 0.1, "name": "Coin"}, {"time": 0.2, "name": "Hide"}]}}})"},
};

class ScreenManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterScreenComponents();
        ComponentRegistry::Register<UIReused>("UIReused");
        ComponentRegistry::Register<UINoteDestroy>("UINoteDestroy");
        ComponentRegistry::Register<UIAnimated>("UIAnimated");
    }
    ScreenManagerTest() {
        // The counts are static and would otherwise carry over from the previous test in the same
        // process.
        UIReused::counts = {};
        UINoteDestroy::counts = {};
        UIAnimated::counts = {};
    }
    ~ScreenManagerTest() override { GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogError); }

    // Members are initialized in declaration order, so the engine must stay above mgr, whose
    // initializer dereferences the manager instance.
    test::TestEngine engine{kScreens};
    UIMgr& mgr = *UIMgr::Instance();
};

TEST_F(ScreenManagerTest, ManagerBuildsThreeCanvasesInLayerOrderOverTheWorldCamera) {
    EXPECT_EQ(mgr.UICamera(), nullptr);
    const Camera* world = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // The camera was absent on the first query and is found on the second, so an early null result
    // must not be remembered.
    EXPECT_EQ(mgr.UICamera(), world);
    for (int layer = 0; layer < kCanvasCount; ++layer) {
        Canvas* canvas = mgr.GetCanvas(static_cast<ECanvas>(layer));
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->gameObject().name(), UIMgr::kCanvasNames[layer]);
        EXPECT_EQ(canvas->sortingOrder, layer);
    }
}

TEST_F(ScreenManagerTest, ShowPlacesANamedStretchedInstanceOnItsCanvas) {
    UIReused* screen = mgr.Show<UIReused>(ECanvas::ECanvasMiddle);
    ASSERT_NE(screen, nullptr);
    GameObject& object = screen->gameObject();
    EXPECT_EQ(object.name(), "UIReused");
    EXPECT_EQ(object.parent(), &mgr.GetCanvas(ECanvas::ECanvasMiddle)->gameObject());
    const auto* rect = object.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Anchors at 0 and 1 with zero offsets make the screen fill its parent canvas whatever the
    // canvas size.
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.0f));
    EXPECT_EQ(rect->anchorMax, glm::vec2(1.0f));
    EXPECT_EQ(rect->offsetMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->offsetMax(), glm::vec2(0.0f));
    EXPECT_TRUE(screen->isShow);
    EXPECT_NE(screen->title, nullptr);
    EXPECT_TRUE(mgr.Exist<UIReused>());
    EXPECT_TRUE(mgr.GetUI("UIReused"));
    EXPECT_EQ(mgr.GetUI<UIReused>(), screen);
}

TEST_F(ScreenManagerTest, ShowingTwiceKeepsOneInstanceAndRerunsItsHooks) {
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogWarning);
    UIReused* first = mgr.Show<UIReused>(ECanvas::ECanvasMiddle);
    // Capturing starts after the first Show, so the warning found below comes from the second one.
    test::LogCapture log;
    UIReused* second = mgr.Show<UIReused>(ECanvas::ECanvasMiddle);
    EXPECT_EQ(first, second);
    EXPECT_EQ(mgr.uiDic.size(), 1u);
    EXPECT_EQ(mgr.GetCanvas(ECanvas::ECanvasMiddle)->gameObject().childCount(), 1u);
    const HookCounts& c = UIReused::counts;
    // The first Show gives one init and one show. The second hides the open instance and shows it
    // again, ending at 1, 2 and 1 without another init.
    EXPECT_EQ(std::make_tuple(c.init, c.show, c.hide), std::make_tuple(1, 2, 1));
    EXPECT_TRUE(log.Contains("Warning:UI is Exit :UIReused"));
}

// Each row: show, hide, let the frame end, show again.
TEST_F(ScreenManagerTest, DestroyScreensAreBuiltAfreshAndOthersReused) {
    struct Case {
        const char* name;
        bool fresh;
        // Held by reference so that each row reads the live counters after the manager calls, not
        // a copy taken when the row was built.
        const HookCounts& counts;
    };
    for (const Case& c : {Case{"UINoteDestroy", true, UINoteDestroy::counts},
                          Case{"UIReused", false, UIReused::counts}}) {
        SCOPED_TRACE(c.name);
        mgr.Show(c.name, ECanvas::ECanvasTop);
        GameObject* address = mgr.uiDic.at(c.name).Get();
        mgr.Hide(c.name);
        EXPECT_FALSE(mgr.GetUI(c.name));
        EXPECT_EQ(c.counts.hide, 1);
        engine.Frames(1);
        mgr.Show(c.name, ECanvas::ECanvasTop);
        // A screen built afresh runs Init in both lives and reaches 2, while a reused one stays at
        // 1. Both reach two shows.
        EXPECT_EQ(c.counts.init, c.fresh ? 2 : 1);
        EXPECT_EQ(c.counts.show, 2);
        // A fresh instance may reuse the old one's memory, so only reuse is seen by address.
        if (!c.fresh) {
            EXPECT_EQ(mgr.uiDic.at(c.name).Get(), address);
        }
    }
}

TEST_F(ScreenManagerTest, HideAnimationEventTakesTheScreenOffAfterItsHideAction) {
    UIAnimated* screen = mgr.Show<UIAnimated>();
    engine.Frames(20);
    // Showing a screen through the manager does not start its show animation, so 20 frames pass
    // without an action.
    EXPECT_EQ(UIAnimated::counts.actions, std::vector<std::string>{});
    screen->ani->Show();
    // At 60 frames a second this is 0.25 s, just past the Show event at 0.2 s.
    engine.Frames(15);
    EXPECT_EQ(UIAnimated::counts.actions, (std::vector<std::string>{"ShowAction", "Show"}));
    screen->ani->Hide();
    // Only 0.05 s into the hide animation, the screen must still be registered. The next 15 frames
    // bring it to 0.3 s, past both events.
    engine.Frames(3);
    EXPECT_TRUE(mgr.Exist<UIAnimated>());
    engine.Frames(15);
    EXPECT_FALSE(mgr.Exist<UIAnimated>());
    EXPECT_EQ(mgr.uiDic.count("UIAnimated"), 0u);
    // HideAction comes after Coin, so it runs when the Hide event arrives and not when the
    // animation is started.
    EXPECT_EQ(UIAnimated::counts.actions,
              (std::vector<std::string>{"ShowAction", "Show", "Coin", "HideAction", "Hide"}));
    EXPECT_EQ(UIAnimated::counts.hide, 1);
}

// Taken off by the manager in the middle of its hide animation (a second button of the
// screen acting before the animation ends), the screen's next life must not finish that
// animation and close itself.
TEST_F(ScreenManagerTest, AScreenTakenOffDuringItsHideAnimationStaysOpenWhenShownAgain) {
    UIAnimated* screen = mgr.Show<UIAnimated>();
    screen->ani->Show();
    engine.Frames(15);
    screen->ani->Hide();
    engine.Frames(9);  // 0.15 s of 0.2
    mgr.Hide<UIAnimated>();
    // Drops the entries of the first life, so whatever appears below belongs to the second.
    UIAnimated::counts.actions.clear();
    mgr.Show<UIAnimated>();
    // Half a second is far more than the 0.05 s left of the interrupted animation, so a leftover
    // Hide event would have shown up by now.
    engine.Frames(30);
    EXPECT_TRUE(mgr.Exist<UIAnimated>());
    EXPECT_EQ(UIAnimated::counts.actions, std::vector<std::string>{});
}

TEST_F(ScreenManagerTest, ShowAnimationWithoutAnAnimatorDoesNothingAndLogsNothing) {
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLog);
    UIReused* screen = mgr.Show<UIReused>();
    const std::size_t routines = RoutineRunner::Current().count();
    test::LogCapture log;
    screen->ani->Show();
    screen->ani->Hide();
    engine.Frames(5);
    EXPECT_TRUE(log.all().empty());
    // An unchanged routine count shows that neither call left a routine waiting for an animation
    // that cannot play.
    EXPECT_EQ(RoutineRunner::Current().count(), routines);
    EXPECT_TRUE(mgr.Exist<UIReused>());
}

TEST_F(ScreenManagerTest, MissingScreensAreReportedAndNothingIsRegistered) {
    GameDebug::SetDebugLevel(GameDebug::EDebugLevel::eLogWarning);
    test::LogCapture log;
    EXPECT_EQ(mgr.Show<UINotShipped>(), nullptr);
    EXPECT_TRUE(mgr.uiDic.empty());
    // A failed load must leave no entry in the resource dictionary either.
    EXPECT_TRUE(mgr.resDic.empty());
    mgr.Hide<UIReused>();
    EXPECT_EQ(mgr.GetUI<UIReused>(), nullptr);
    // Compares the whole list, so the Hide and GetUI calls on a screen that is not open may log
    // warnings but no errors.
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Error:UI name is no exit :UINotShipped"});
    EXPECT_TRUE(log.Contains("Warning: hide UI name error: UIReused"));
    EXPECT_TRUE(log.Contains("Warning:UI not is Exit :UIReused"));
}

TEST_F(ScreenManagerTest, SiblingIndexOrdersScreensWithinTheirLayer) {
    mgr.Show<UIReused>();
    mgr.Show<UIAnimated>();
    UINoteDestroy* tips = mgr.Show<UINoteDestroy>(ECanvas::ECanvasMain, 0);
    EXPECT_EQ(tips->gameObject().siblingIndex(), 0u);
    // Inserting at index 0 pushes UIReused to 1 and UIAnimated to 2.
    EXPECT_EQ(mgr.GetUI<UIAnimated>()->gameObject().siblingIndex(), 2u);
    // Showing an open screen again also applies the index, moving it from 2 to 0.
    mgr.Show<UIAnimated>(ECanvas::ECanvasMain, 0);
    EXPECT_EQ(mgr.GetUI<UIAnimated>()->gameObject().siblingIndex(), 0u);
}

TEST_F(ScreenManagerTest, SetParentPutsAScreenAtTheOriginOfItsSlot) {
    UIReused* host = mgr.Show<UIReused>();
    UIAnimated* bar = mgr.Show<UIAnimated>();
    // Scale and position start away from their defaults so that the reset done by SetParent can be
    // seen.
    bar->transform().SetLocalScale(glm::vec3(2.0f));
    bar->transform().SetLocalPosition(glm::vec3(5.0f));
    Transform& placed = bar->SetParent(host->title, 0);
    EXPECT_EQ(&placed.gameObject(), &bar->gameObject());
    EXPECT_EQ(bar->gameObject().parent(), host->title);
    EXPECT_EQ(placed.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(placed.localPosition(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace cadence
