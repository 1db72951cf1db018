/*
 * Runs single script commands and the random monkey player against a few widgets and checks the
 * failure text that comes back, where empty means passed. The fixture builds the widgets on two
 * canvases, and Run parses one line and hands its step to the runner. The monkey tests reuse that
 * fixture and learn what the monkey did from its log lines through an observer, so whole runs can
 * be compared by seed. The runner is given a fixed step of 1/60 s, which keeps waits independent
 * of the real clock.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/Monkey.h"
#include "data/DataManager.h"
#include "gameplay/round/GameMgr.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "screens/ScreenComponents.h"
#include "screens/core/UIMgr.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The commands that need no level, against widgets on the screen manager's canvases: the
// main one holds buttons and a label, the top one a cover over one of the buttons.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // Registered once for the suite, before a test opens the UIMask screen, whose resource names
    // its component by type.
    static void SetUpTestSuite() { RegisterScreenComponents(); }
    ScriptRunnerTest() {
        // The runner below is built with the same 720 by 1280, so its taps and the widgets share
        // one coordinate space.
        Input::SetScreenSize(720, 1280);
        GameObject& main = UIMgr::Instance()->GetCanvas(ECanvas::ECanvasMain)->gameObject();
        GameObject& top = UIMgr::Instance()->GetCanvas(ECanvas::ECanvasTop)->gameObject();
        start = AddButton(main, "开始游戏按钮", {0.5f, 0.3f});
        start->onClick.AddListener([this] { ++starts; });
        AddButton(main, "Locked", {0.5f, 0.5f})->interactable = false;
        AddButton(main, "Covered", {0.5f, 0.7f});
        // Same anchor as Covered but larger, 400 by 200 over 300 by 120, and on the top canvas, so
        // it takes the tap meant for the button.
        test::MakeImage(top, "Cover", {0.5f, 0.7f}, {0, 0}, {400, 200});
        auto* label = test::MakeWidget(main, "歌名", {0.5f, 0.9f}, {0, 0}, {600, 100})
                          ->gameObject()
                          .AddComponent<Text>();
        // The stray spaces and line breaks are deliberate: expect-text has to see this as "Neon
        // Avenue".
        label->text = "  Neon\n  Avenue \n";
        // Keeps the label out of hit tests, so no press of the monkey can land on it.
        label->raycastTarget = false;
    }
    Button* AddButton(GameObject& canvas, const std::string& name, glm::vec2 anchor) {
        return test::MakeImage(canvas, name, anchor, {0, 0}, {300, 120})
            ->gameObject()
            .AddComponent<Button>();
    }
    // Runs one script line; the failure, empty when it passed.
    std::string Run(std::string_view line) {
        // A line that does not parse fails the expectation and returns "no command", so a mistyped
        // line cannot pass as an empty failure.
        Script::Error error;
        const auto script = Script::Parse(line, error);
        EXPECT_TRUE(script && script->steps.size() == 1) << error.message;
        return script && !script->steps.empty() ? runner.Run(script->steps[0]) : "no command";
    }

    // The engine is declared before the runner, which is built from it and is destroyed first.
    test::TestEngine engine{test::TestEngine::ResourceFiles{
        {"UI/UIMask.json", R"({"name": "UIMask", "components": [{"type": "UIMask"}]})"}}};
    ScriptRunner runner{*engine, 1.0f / 60.0f, 720, 1280, nullptr};
    Button* start = nullptr;
    int starts = 0;
};

TEST_F(ScriptRunnerTest, TapPressesTheWidgetThroughTheEventSystemOrSaysWhyItCannot) {
    EXPECT_EQ(Run("tap 开始游戏按钮"), "");
    EXPECT_EQ(starts, 1);
    const struct {
        std::string_view line;
        std::string_view failure;
    } refused[] = {
        {"tap Locked", "cannot tap Locked: CanvasMain/Locked: it is not interactable"},
        {"tap Covered", "cannot tap Covered: CanvasMain/Covered: it is covered by CanvasTop/Cover"},
        {"tap Missing", "cannot tap Missing: no active widget is named Missing"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(Run(c.line), c.failure) << c.line;
    // A widget that is hidden is not there to tap.
    start->gameObject().SetActive(false);
    EXPECT_EQ(Run("tap 开始游戏按钮"),
              "cannot tap 开始游戏按钮: no active widget is named 开始游戏按钮");
    // Still 1 from the first tap: a refused tap must not click the button as well.
    EXPECT_EQ(starts, 1);
}

TEST_F(ScriptRunnerTest, ExpectationsCompareTextsPreferencesAndScreens) {
    DataManager::SetCoinCount(25);
    DataManager::SetLanguage("English");
    // Numbers are compared by value, so 25.0 matches 25. StarCount 0 fails because a key that was
    // never stored is not read as its default.
    const struct {
        std::string_view line;
        std::string_view failure;
    } cases[] = {
        {"expect-text 歌名 Neon Avenue", ""},
        {"expect-text 歌名 Neon", "歌名 shows \"Neon Avenue\", not \"Neon\""},
        {"expect-text 开始游戏按钮 Go", "开始游戏按钮 has no text"},
        {"expect-pref CoinCount 25", ""},
        {"expect-pref CoinCount 25.0", ""},
        {"expect-pref CoinCount 24", "CoinCount is 25, not 24"},
        {"expect-pref Language English", ""},
        {"expect-pref StarCount 0", "no value is stored under StarCount"},
        {"expect-no-screen UIMask", ""},
        {"expect-screen UIMask", "UIMask is not open"},
        {"wait-screen UIMask 0.5", "UIMask did not open within 0.5 s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.line), c.failure) << c.line;
    // Opened only after the table has run, since its rows rely on UIMask being closed.
    UIMgr::Instance()->Show("UIMask");
    EXPECT_EQ(Run("wait-screen UIMask"), "");
    EXPECT_EQ(Run("expect-screen UIMask"), "");
    EXPECT_EQ(Run("expect-no-screen UIMask"), "UIMask is open");
}

// The game reads each key as one type; a value stored as another reads as the default.
TEST_F(ScriptRunnerTest, SetPrefStoresTheTypeItsTextShows) {
    // Each value is read back through its typed getter: 1.0 as a float, 4 as an integer and French
    // as text. A value stored as the wrong type would come back as the default.
    EXPECT_EQ(Run("set-pref RewardCountCoin 1.0"), "");
    EXPECT_FLOAT_EQ(DataManager::RewardCount(), 1.0f);
    EXPECT_EQ(Run("set-pref OpenSettlementCount 4"), "");
    EXPECT_EQ(DataManager::OpenSettlementCount(), 4);
    EXPECT_EQ(Run("set-pref Language French"), "");
    EXPECT_EQ(DataManager::Language(), "French");
    EXPECT_EQ(Run("expect-pref RewardCountCoin 1"), "");
}

TEST_F(ScriptRunnerTest, WaitAdvancesThatMuchFrameTime) {
    const double before = Time::unscaledTime();
    EXPECT_EQ(Run("wait 1"), "");
    // The second is made up of many 1/60 s steps whose rounding adds up, hence the tolerance.
    EXPECT_NEAR(Time::unscaledTime() - before, 1.0, 1e-4);
    const auto frames = Time::frameCount();
    // A zero wait must not run even one frame, so the frame count is compared exactly.
    EXPECT_EQ(Run("wait 0"), "");
    EXPECT_EQ(Time::frameCount(), frames);
}

// The monkey's actions as its log names them, without the times; `actions` is kept up to date
// while it plays.
class MonkeyTest : public ScriptRunnerTest {
protected:
    std::vector<std::string> Play(std::string_view line) {
        actions.clear();
        Log::SetObserver([&](Log::Level, std::string_view text) {
            // Keeps only the monkey's lines and cuts each after the 4 characters of " s: ". The
            // time in front is dropped so that two runs can be compared.
            if (const auto at = text.find(" s: "); text.starts_with("monkey ") && at != text.npos)
                actions.emplace_back(text.substr(at + 4));
        });
        EXPECT_EQ(Run(line), "");
        // Removes the observer, which refers to this fixture, so that later log lines no longer
        // reach `actions`.
        Log::SetObserver({});
        // Returned as a copy, because the next Play clears `actions` while the caller still holds
        // the first run.
        return actions;
    }
    static int Count(const std::vector<std::string>& lines, std::string_view start) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const auto& l) { return l.starts_with(start); }));
    }
    std::vector<std::string> actions;
};

TEST_F(MonkeyTest, TapsOnlyWhatTakesATapAndRepeatsWithItsSeed) {
    int settings = 0;
    AddButton(UIMgr::Instance()->GetCanvas(ECanvas::ECanvasMain)->gameObject(), "设置按钮",
              {0.5f, 0.1f})
        ->onClick.AddListener([&] { ++settings; });
    const std::vector<std::string> first = Play("monkey 20 5");
    // One action every 0.2 to 1 s, one in ten of them the back key, some of the rest presses
    // let go elsewhere.
    EXPECT_GT(first.size(), 20u);
    // The bounds follow from the pace: 20 s at one action per second gives 20, and at one per 0.2
    // s gives 100.
    EXPECT_LT(first.size(), 100u);
    // Only the two buttons that can be tapped may be named. An action on Locked or Covered matches
    // none of these forms and fails.
    for (const std::string& action : first)
        EXPECT_TRUE(action == "tap 开始游戏按钮 on 开始游戏按钮" ||
                    action == "tap 设置按钮 on 设置按钮" || action == "back key on none" ||
                    action.starts_with("press 开始游戏按钮 on 开始游戏按钮, release ") ||
                    action.starts_with("press 设置按钮 on 设置按钮, release "))
            << action;
    EXPECT_GT(Count(first, "press "), 0);
    EXPECT_GT(starts, 5);
    EXPECT_GT(settings, 5);
    EXPECT_EQ(Play("monkey 20 5"), first);
    // Another seed has to give another run; otherwise the match above could come from a seed that
    // is ignored.
    EXPECT_NE(Play("monkey 20 6"), first);
}

// A list of buttons in a scroll view: the monkey flicks it (so it coasts on) and drags it
// slowly, and no press that moved the list clicks a row.
TEST_F(MonkeyTest, FlicksAndDragsAListAndADragClicksNoRow) {
    GameObject& main = UIMgr::Instance()->GetCanvas(ECanvas::ECanvasMain)->gameObject();
    Image* view = test::MakeImage(main, "List", {0.5f, 0.1f}, {0, 0}, {600, 400});
    view->gameObject().AddComponent<RectMask>();
    RectTransform* rows =
        test::MakeWidget(view->gameObject(), "Rows", {0.5f, 1}, {0, 0}, {600, 3000});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = &rows->gameObject();
    std::vector<std::string> clickedDuring;
    for (int i = 0; i < 20; ++i) {
        // Rows of 140 at a pitch of 150 leave gaps of 10, and 20 of them fill the content height
        // of 3000, far more than the 400 the view shows.
        test::MakeImage(rows->gameObject(), "Row" + std::to_string(i), {0.5f, 1}, {0, -150.0f * i},
                        {600, 140})
            ->gameObject()
            .AddComponent<Button>()
            ->onClick.AddListener([&, i] {
                // Pairs the clicked row with the latest logged action, giving for example "Row3:
                // tap Row3 on List". `actions` grows during play, so its last entry is the press
                // being handled.
                clickedDuring.push_back("Row" + std::to_string(i) + ": " +
                                        (actions.empty() ? "" : actions.back()));
            });
    }
    int dragged = 0;
    int coasted = 0;
    // Movement during a drag and movement without one are counted apart; the second kind shows
    // that a flick keeps the list coasting.
    scroll->onValueChanged.AddListener(
        [&](glm::vec2) { ++(scroll->isDragging() ? dragged : coasted); });
    // Puts the list back at its start and at rest before each run. Otherwise the same seed would
    // meet different rows the second time and the runs would differ.
    const auto played = [&] {
        rows->anchoredPosition = glm::vec2(0.0f);
        scroll->StopMovement();
        return Play("monkey 60 3");
    };
    const std::vector<std::string> first = played();
    EXPECT_GT(Count(first, "flick List on List "), 2);
    EXPECT_GT(Count(first, "slow drag List on List "), 0);
    EXPECT_GT(dragged, 0);
    EXPECT_GT(coasted, 0);
    // A row is clicked by a tap, or by a press that stayed on it.
    EXPECT_FALSE(clickedDuring.empty());
    for (const std::string& click : clickedDuring) {
        // The row named before the colon must be the one pressed and, for a press, also the one
        // released over. The " on List" ending keeps Row1 from matching Row10.
        const std::string row = click.substr(0, click.find(':'));
        const std::string on = row + " on List";
        EXPECT_TRUE(click.ends_with("tap " + on) ||
                    click.find("press " + on + ", release over " + on) != click.npos)
            << click;
    }
    EXPECT_EQ(played(), first);
}

TEST_F(MonkeyTest, FailsWhenNothingCanBeTappedForLongOutsideARoundAndSteersInOne) {
    // With the start button hidden, only Locked and Covered remain, and neither takes a tap.
    start->gameObject().SetActive(false);
    const double before = Time::unscaledTime();
    EXPECT_EQ(Run("monkey 200"),
              "nothing to tap and no screen shown or hidden for 90 s; open: none");
    // The 200 s asked for are cut short at the stuck limit; the margin of 1 s leaves room for the
    // pace of the monkey's attempts.
    EXPECT_NEAR(Time::unscaledTime() - before, Monkey::kStuckSeconds, 1.0);
    // A round plays on by itself, with nothing to tap in a first round; the monkey steers.
    GameObject::Create("GameMgr")->AddComponent<GameMgr>()->SetState(EGameState::eGamePlaying);
    // This run is longer than the stuck limit and still has to pass, which Play checks, so a round
    // in play must lift that limit.
    EXPECT_GT(Count(Play("monkey 200"), "steer from "), 20);
}

TEST_F(ScriptRunnerTest, AReturningPlayerIsPastTheFirstRoundsAndGuides) {
    // Stored first so that the zero coin count below proves StartProfile clears the earlier
    // profile.
    DataManager::SetCoinCount(25);
    ScriptRunner::StartProfile(Script::Player::Returning);
    EXPECT_EQ(DataManager::OpenSettlementCount(), 2);
    EXPECT_EQ(DataManager::NewHand(), 1);
    EXPECT_TRUE(DataManager::IsNoFirstGame());
    EXPECT_FALSE(DataManager::IsNewPlayer());
    EXPECT_FALSE(DataManager::IsGuideFirstEnterMain());
    EXPECT_FALSE(DataManager::IsFirstStoreToMainGuide());
    EXPECT_TRUE(DataManager::IsShowFirstPopReward());
    EXPECT_EQ(DataManager::CoinCount(), 0.0f);  // nothing else from before
    // Starting again as a new player must also remove what the returning profile has just written,
    // so the key itself has to be gone.
    ScriptRunner::StartProfile(Script::Player::New);
    EXPECT_FALSE(Preferences::Current().HasKey("OpenSettlementCount"));
    EXPECT_FALSE(DataManager::IsNoFirstGame());
}

}  // namespace
}  // namespace cadence
