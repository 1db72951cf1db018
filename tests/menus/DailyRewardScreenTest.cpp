/*
 * Opens the daily reward screen directly or through the song list, clicks its widgets and compares
 * stored progress with what the cells show. Tests that need a certain day write the stored reward
 * index first, because the screen takes its current day from it. Frames must then pass after
 * opening and after closing, so that animations, the grant and the closing callback are finished
 * before anything is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/ActorDataManager.h"
#include "data/DailyReward.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/RewardDayData.h"
#include "data/RoadDataManager.h"
#include "menus/DailyRewardComponents.h"
#include "menus/ShopComponents.h"
#include "menus/daily/UIItemReward7Day.h"
#include "menus/daily/UIReward7DayDestroy.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "screens/SongListComponents.h"
#include "screens/core/UIMgr.h"
#include "screens/songs/UIMain.h"
#include "tests/screens/PackedContent.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Widgets.h"

namespace cadence {
namespace {

using test::Click;
using test::Visible;

// The daily reward over the packed content, whose table gives 50 coins on the first day, the
// ball 1006 on the third and the road 2004 on the fifth.
class DailyRewardScreenTest : public ::testing::Test {
protected:
    static constexpr int kShowFrames = 30;  // the opening animation and a little more
    // Covers the hiding of the screen as well as the payout: coins, the claimed index and the
    // closing callback are read only after this many frames.
    static constexpr int kCoinFrames = 120;

    static void SetUpTestSuite() {
        test::RegisterResultScreenTypes();
        RegisterSongListComponents();
        RegisterShopComponents();
        RegisterDailyRewardComponents();
    }

    // The fixture is built anew for each test, but the data managers are reached through statics
    // that outlive it. The reset therefore comes before the language and the screens, which would
    // otherwise start from an earlier test's state.
    DailyRewardScreenTest() : engine_(test::PackedContent()) {
        Input::SetScreenSize(1080, 1920);
        DataManager::ResetProcessState();
        LanguagesManager::Instance().InitLanguage();
        ui_ = test::ScreenManagerOfTheStartScene();
    }

    // Passing false opens the screen by hand, whatever the day; the song list test passes true and
    // sees the offer skipped on a day already claimed.
    UIReward7DayDestroy& Open(std::function<void()> overAction = nullptr) {
        UIReward7DayDestroy::ShowReward(false, std::move(overAction));
        engine_.Frames(kShowFrames);
        EXPECT_NE(UIReward7DayDestroy::Instance, nullptr);
        return *UIReward7DayDestroy::Instance;
    }
    // The index counts from zero: 2 stands for the third day, and 5 is the state after five
    // claims. Call it before Open.
    static void StartAt(int index) {
        Preferences::Current().SetInt("DayRewardIndex", index);
        Preferences::Current().SetString("CurrentGetRewardDay", "");
    }

    test::TestEngine engine_;
    UIMgr* ui_ = nullptr;
};

// Two clicks in a row must yield a single claim, so the index moves by exactly one, for instance
// from 2 to 3. A ball or road has to be both unlocked and selected.
TEST_F(DailyRewardScreenTest, EachKindOfRewardIsGrantedOnce) {
    struct Case {
        int index;
        std::function<bool()> granted;
    };
    const Case cases[] = {
        {0, [] { return DataManager::CoinCount() == 50; }},
        {2,
         [] {
             return ActorDataManager::Instance().GetItem(1006)->IsUnlock() &&
                    DataManager::SelectActor() == 1006;
         }},
        {4,
         [] {
             return RoadDataManager::Instance().GetItem(2004)->IsUnlock() &&
                    DataManager::SelectRoad() == 2004;
         }},
    };
    // The cases share one engine, so what earlier rows granted stays. Setting the index and
    // emptying the purse puts each row on a known start: 50 coins can then come only from this
    // claim, and a ball or road must leave 0.
    for (const Case& c : cases) {
        StartAt(c.index);
        DataManager::SetCoinCount(0);
        bool closed = false;
        UIReward7DayDestroy& screen = Open([&closed] { closed = true; });
        ASSERT_EQ(screen.cells.size(), 5u);
        EXPECT_TRUE(Visible(screen.cells[static_cast<std::size_t>(c.index)]->select));
        // Confirm, then close during the hiding: one claim.
        Click(screen.确定按钮);
        Click(screen.关闭按钮);
        engine_.Frames(kCoinFrames);
        EXPECT_TRUE(c.granted()) << c.index;
        EXPECT_TRUE(closed) << c.index;
        EXPECT_FALSE(ui_->GetUI("UIReward7DayDestroy"));
        EXPECT_EQ(DailyReward::DayRewardIndex(), c.index + 1);
        EXPECT_FALSE(UIReward7DayDestroy::isGetReward());
        if (c.index != 0) {
            EXPECT_EQ(DataManager::CoinCount(), 0) << c.index;
        }
    }
}

// Closing claims only while a reward is waiting. The first close pays 50 coins and moves the index
// from 0 to 1; the second finds nothing to claim, so both numbers stay.
TEST_F(DailyRewardScreenTest, ReopenedTheSameDayItShowsTomorrowGreyedAndClosingClaimsNothing) {
    StartAt(0);
    UIReward7DayDestroy& first = Open();
    Click(first.蒙版);  // closing claims the day's reward
    engine_.Frames(kCoinFrames);
    EXPECT_EQ(DataManager::CoinCount(), 50);
    ASSERT_EQ(DailyReward::DayRewardIndex(), 1);

    UIReward7DayDestroy& again = Open();
    EXPECT_FALSE(Visible(again.双倍按钮));
    EXPECT_TRUE(Visible(again.cells[0]->rewarded));
    EXPECT_TRUE(Visible(again.cells[1]->select));
    EXPECT_FALSE(Visible(again.cells[1]->rewarded));
    // Cells count from zero, so cells[4] carries "Day 5". A coin cell shows its amount, while a
    // ball cell shows a text instead.
    EXPECT_EQ(again.cells[1]->value->GetComponent<Text>()->text, "x100");
    EXPECT_EQ(again.cells[2]->value->GetComponent<Text>()->text, "New skin");
    EXPECT_EQ(again.cells[4]->dayText->GetComponent<Text>()->text, "Day 5");
    EXPECT_FALSE(again.确定按钮->GetComponent<Button>()->interactable);
    Click(again.关闭按钮);
    engine_.Frames(kCoinFrames);
    EXPECT_EQ(DataManager::CoinCount(), 50);
    EXPECT_EQ(DailyReward::DayRewardIndex(), 1);
}

// With five claims behind it the screen leaves the first rows of the table: the current row has id
// 15 and the fifth cell shows 15 + 4 = 19.
TEST_F(DailyRewardScreenTest, AfterTheFifthClaimTheRepeatingRowsShowWithNoneClaimed) {
    StartAt(5);
    UIReward7DayDestroy& screen = Open();
    EXPECT_EQ(screen.data->Id, 15);
    for (std::size_t i = 1; i < screen.cells.size(); ++i)
        EXPECT_FALSE(Visible(screen.cells[i]->rewarded)) << i;
    EXPECT_EQ(screen.cells[4]->data->Id, 19);
}

// The song list offers the reward on its first show of a day, once the player is past the
// first games, and its red dot shows while the reward waits.
TEST_F(DailyRewardScreenTest, TheSongListOffersItOncePerDayAndLightsItsRedDot) {
    ui_->Show<UIMain>(ECanvas::ECanvasMain);
    engine_.Frames(2);
    // Fetched once and read again after the song list was hidden and shown, so it relies on the
    // hidden screen keeping its objects.
    GameObject* redDot = UIMain::Instance->每日奖励按钮->FindChild("redPoint");
    EXPECT_TRUE(Visible(redDot));
    EXPECT_FALSE(ui_->GetUI("UIReward7DayDestroy"));  // a new player is not offered it

    // The offer is made when the song list is shown, so the list has to be hidden and shown again
    // for the changed player state to count.
    ui_->Hide<UIMain>();
    DataManager::SetIsNewPlayer(false);
    ui_->Show<UIMain>(ECanvas::ECanvasMain);
    engine_.Frames(kShowFrames);
    ASSERT_TRUE(ui_->GetUI("UIReward7DayDestroy"));
    Click(UIReward7DayDestroy::Instance->确定按钮);
    engine_.Frames(kCoinFrames);
    EXPECT_FALSE(Visible(redDot));

    ui_->Hide<UIMain>();
    ui_->Show<UIMain>(ECanvas::ECanvasMain);
    engine_.Frames(kShowFrames);
    EXPECT_FALSE(ui_->GetUI("UIReward7DayDestroy"));
    // No frame runs between the call and the check: the callback has to be called inside
    // ShowReward itself.
    bool ranAtOnce = false;
    UIReward7DayDestroy::ShowReward(true, [&ranAtOnce] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);                 // a skipped offer does not hold up what follows it
    Click(UIMain::Instance->每日奖励按钮);  // by hand it always opens
    engine_.Frames(kShowFrames);
    EXPECT_TRUE(ui_->GetUI("UIReward7DayDestroy"));
}

}  // namespace
}  // namespace cadence
