/*
 * Draws the result screen offscreen through the real GL renderer, once per window size, and saves
 * each frame as a PNG in the working directory. Process state is reset and the data tables
 * reloaded first, then the round's managers are filled with figures, and only then is the screen
 * shown. The sole check on the picture is its number of colours, so a misplaced widget still
 * passes and has to be spotted by eye.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/SongDataManager.h"
#include "data/TaskDataManager.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PngFile.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "screens/core/UIMgr.h"
#include "screens/result/UIGameResult.h"
#include "tests/screens/PackedContent.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The result screen of a two-star round as a player sees it, in a landscape and a portrait
// window, written next to the tests for a person to look at.
class ResultScreenshotTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    static void SetUpTestSuite() { test::RegisterResultScreenTypes(); }
};

TEST_P(ResultScreenshotTest, ShowsEveryPartOfTheResult) {
    const auto [width, height] = GetParam();
    // Must come before the window opens, because SDL picks its video driver when video starts; the
    // 1 replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    test::TestEngine engine(test::PackedContent());
    auto window = SdlWindow::Open({.width = width, .height = height, .vsync = false});
    ASSERT_TRUE(window) << "no offscreen GL context";
    // Declared after the window so that it is destroyed first, while the GL context is still
    // there.
    auto renderer = std::make_unique<GlRenderer>();
    Input::SetScreenSize(width, height);

    DataManager::ResetProcessState();
    SongDataManager::Instance().Reload();
    TaskDataManager::Instance().Reload();
    // With three results counted and the gift flag set, the new song gift does not open over the
    // screen.
    DataManager::SetOpenSettlementCount(3);
    DataManager::SetIsShowFirstPopReward(true);
    DataManager::SetStarCount(1);
    TaskDataManager::SetTaskIndex(1);  // two stars short of its box
    LanguagesManager::Instance().InitLanguage();
    UIMgr* ui = test::ScreenManagerOnCanvases();
    auto* game = GameObject::Create("GameMgr")->AddComponent<GameMgr>();
    auto* road = GameObject::Create("RoadMgr")->AddComponent<RoadMgr>();
    GameObject::Create("ItemMgr")->AddComponent<ItemMgr>();
    game->Score = 48210;
    game->CoinCount = 23;
    game->HitNum = 171;
    game->MaxComboNum = 96;
    game->MissNum = 12;
    // One more than the stars earned, so 3 means two stars.
    road->starIndex = 3;
    road->roadLoad->RoadCount = 190;
    DataManager::mCurrentSong = SongDataManager::Instance().SondIdDic.begin()->second;

    ASSERT_NE(ui->Show<UIGameResult>(ECanvas::ECanvasMiddle), nullptr);
    // Six seconds at 60 frames each, to let the stars and the counting figures finish.
    engine.Frames(60 * 6);
    renderer->Render(engine->world(), width, height);
    const std::vector<std::uint8_t> pixels = renderer->ReadPixels(width, height);
    // The size in the name keeps one run from overwriting the other's picture.
    const auto file = std::filesystem::current_path() / ("result-screen-" + std::to_string(width) +
                                                         "x" + std::to_string(height) + ".png");
    ASSERT_TRUE(WritePng(file, pixels, width, height));

    // Not a blank picture: the panel, its texts and pictures give many colours.
    std::set<std::uint32_t> colours;
    // Four bytes a pixel, so a step of 28 samples every seventh pixel; alpha is ignored.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 7)
        colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
    EXPECT_GT(colours.size(), 200u) << file;
}

INSTANTIATE_TEST_SUITE_P(Windows, ResultScreenshotTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1080, 1920}));

}  // namespace
}  // namespace cadence
