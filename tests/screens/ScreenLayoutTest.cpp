/*
 * Opens the dialogs of a round one after another from packed content and checks the window
 * rectangles of chosen widgets. The fixture brings up the engine, the data tables and the round
 * managers, and one test body then runs for a landscape and a portrait window. Open shows a screen
 * and lets its animations finish, Rect turns a widget path into a rectangle, and the two Expect
 * helpers judge it. A null screen travels through these helpers as a recorded failure, so the
 * remaining dialogs are still checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/SongDataManager.h"
#include "data/TaskDataManager.h"
#include "data/TipsDataManager.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/RectTransform.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UILoading.h"
#include "screens/result/UIGameResult.h"
#include "screens/rewards/UIRewardDestroy.h"
#include "screens/round/RoundScreenComponents.h"
#include "screens/round/UIGamePause.h"
#include "screens/round/UIGameRevive.h"
#include "tests/screens/PackedContent.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The shipped layouts of the dialogs a round opens, on the canvases of the start scene, in a
// landscape and a portrait window: what must be seen lies inside the window, and the parts
// that were seen piled on each other stay apart.
class ScreenLayoutTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    // GoogleTest runs this once, ahead of the first fixture constructor, so the types are
    // registered before a layout is opened.
    static void SetUpTestSuite() {
        test::RegisterResultScreenTypes();
        RegisterRoundScreenComponents();
    }
    ScreenLayoutTest() : engine_(test::PackedContent()) {
        // The window size is set before the screen manager is created and before a rectangle is
        // read.
        Input::SetScreenSize(GetParam().x, GetParam().y);
        DataManager::ResetProcessState();
        SongDataManager::Instance().Reload();
        TaskDataManager::Instance().Reload();
        TipsDataManager::Instance().Reload();
        LanguagesManager::Instance().Initialize(LanguagesManager::TableName(), "English");
        ui_ = test::ScreenManagerOfTheStartScene();
        GameObject::Create("GameMgr")->AddComponent<GameMgr>();
        GameObject::Create("RoadMgr")->AddComponent<RoadMgr>();
        GameObject::Create("ItemMgr")->AddComponent<ItemMgr>();
        // Takes the first entry of the song table, which must therefore hold at least one song.
        DataManager::mCurrentSong = SongDataManager::Instance().SondIdDic.begin()->second;
    }

    // The window rectangle of the widget at `path` under the screen.
    UiRect Rect(GameObject* screen, std::string_view path) const {
        // A null screen or a missing widget fails with the path in the message and yields a
        // default rectangle. EXPECT is needed here, since a fatal ASSERT cannot be used in a
        // function that returns a value.
        GameObject* widget = screen ? screen->FindChild(path) : nullptr;
        const auto* rect = widget ? widget->GetComponent<RectTransform>() : nullptr;
        EXPECT_NE(rect, nullptr) << path;
        return rect ? rect->ScreenRect() : UiRect{};
    }
    void ExpectInside(const UiRect& rect, std::string_view what) const {
        const glm::vec2 window = GetParam();
        // Half a pixel of slack absorbs rounding: at a width of 1280, x may run from -0.5 to
        // 1280.5.
        EXPECT_TRUE(rect.min.x >= -0.5f && rect.min.y >= -0.5f && rect.max.x <= window.x + 0.5f &&
                    rect.max.y <= window.y + 0.5f)
            << what << " [" << rect.min.x << ", " << rect.min.y << "] - [" << rect.max.x << ", "
            << rect.max.y << "]";
    }
    static void ExpectApart(const UiRect& a, const UiRect& b, std::string_view what) {
        EXPECT_TRUE(a.Intersect(b).empty()) << what;
    }
    template <class Screen>
    GameObject* Open(ECanvas layer) {
        Screen* screen = ui_->Show<Screen>(layer);
        EXPECT_NE(screen, nullptr);
        engine_.Frames(60 * 4);  // show animations over
        return screen ? &screen->gameObject() : nullptr;
    }

    test::TestEngine engine_;
    UIMgr* ui_ = nullptr;
};

TEST_P(ScreenLayoutTest, DialogsFitTheWindowAndKeepTheirPartsApart) {
    GameObject* result = Open<UIGameResult>(ECanvas::ECanvasMiddle);
    const UiRect panel = Rect(result, "面板");
    ExpectInside(panel, "result panel");
    ExpectApart(panel, Rect(result, "金币条"), "result panel and currency bar");

    // The braced list is evaluated in full before the loop body, so the pause and revive dialogs
    // are both open when the first one is measured.
    for (GameObject* dialog :
         {Open<UIGamePause>(ECanvas::ECanvasMain), Open<UIGameRevive>(ECanvas::ECanvasMain)})
        ExpectInside(Rect(dialog, "面板"), dialog ? dialog->name() : "dialog");

    GameObject* box = Open<UIRewardDestroy>(ECanvas::ECanvasTop);
    const UiRect chest = Rect(box, "宝箱1");
    const UiRect song = Rect(box, "奖励/歌曲图标");
    const UiRect tip = Rect(box, "提示");
    ExpectInside(chest, "chest");
    ExpectInside(song, "won song");
    ExpectInside(tip, "tip");
    ExpectApart(chest, Rect(box, "奖励/金币组"), "chest and coins");
    ExpectApart(song, tip, "won song and tip");
    ExpectApart(chest, tip, "chest and tip");

    GameObject* loading = Open<UILoading>(ECanvas::ECanvasTop);
    ExpectInside(Rect(loading, "提示"), "loading tip");
    ExpectApart(Rect(loading, "提示"), Rect(loading, "进度组/进度底"), "tip and bar");
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayoutTest,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1080, 1920}),
                         [](const auto& info) {
                             // Test names allow only letters, digits and underscores, hence a
                             // plain x: the second window gives 1080x1920.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace cadence
