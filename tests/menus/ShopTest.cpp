#include <gtest/gtest.h>

#include <string>

#include "data/ActorDataManager.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/LocalDateTime.h"
#include "menus/ShopComponents.h"
#include "menus/shop/UIItemActor.h"
#include "menus/shop/UIShop.h"
#include "platform/Analytics.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "screens/SongListComponents.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/menubar/UIMainMenu.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/overlays/UITop.h"
#include "screens/songs/UIMain.h"
#include "tests/screens/PackedContent.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Widgets.h"

namespace cadence {
namespace {

using test::Click;
using test::TextOn;
using test::Visible;

// The shop over the packed content, with no advertisement manager: every rewarded video is
// granted at once.
class ShopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::RegisterResultScreenTypes();
        RegisterSongListComponents();
        RegisterShopComponents();
    }

    ShopTest() : engine_(test::PackedContent()) {
        Input::SetScreenSize(1080, 1920);
        DataManager::ResetProcessState();
        Analytics::SetSink(&events_);
        LanguagesManager::Instance().InitLanguage();
        ui_ = test::ScreenManagerOfTheStartScene();
    }
    ~ShopTest() override { Analytics::SetSink(nullptr); }

    UIShop& Open() {
        UIShop* shop = ui_->Show<UIShop>(ECanvas::ECanvasMain);
        engine_.Frames(2);
        return *shop;
    }
    GameObject* Widget(std::string_view name) {
        return UIShop::Instance->paramList->FindSceneObject(name, true);
    }
    // The view of ball row `index`.
    GameObject& View(int index) {
        return *UIShop::Instance->角色->parent()->child(static_cast<std::size_t>(index));
    }

    test::TestEngine engine_;
    AnalyticsRecorder events_;
    UIMgr* ui_ = nullptr;
};

TEST_F(ShopTest, AFreePackIsClaimedOnceAndItsVideoAnyTime) {
    DataManager::SetIsFirstEnterShop(1);
    DataManager::SetCoinCount(0);
    Open();
    GameObject* freeButton = Widget("金币购买按钮");
    GameObject* videoButton = freeButton->parent()->FindChild("广告按钮");
    EXPECT_TRUE(Visible(freeButton));
    EXPECT_FALSE(Visible(videoButton));

    Click(freeButton);
    const std::string stamp = DataManager::CurrentCoinRefreshTime();
    EXPECT_TRUE(LocalDateTime::Parse(stamp)) << stamp;
    // The free button is gone and the coins are stored at once, so that quitting during the
    // animation loses nothing; the bar shows them once the animation has played.
    EXPECT_FALSE(Visible(freeButton));
    EXPECT_TRUE(Visible(videoButton));
    EXPECT_EQ(DataManager::CoinCount(), 200);
    ASSERT_TRUE(UITop::Instance && UITop::Instance->金币);
    const Text* coins = UITop::Instance->金币->GetComponent<Text>();
    EXPECT_EQ(coins->text, "0");
    engine_.Frames(150);
    EXPECT_EQ(coins->text, "200");

    Click(videoButton);
    engine_.Frames(90);
    EXPECT_EQ(DataManager::CoinCount(), 400);
    EXPECT_EQ(DataManager::CurrentCoinRefreshTime(), stamp);  // a video keeps the window
    EXPECT_EQ(events_.Count("ad_reward_click"), 1);
    EXPECT_TRUE(UIShop::GetADRewardFree());  // the ticket pack is its own
}

TEST_F(ShopTest, BallsUnlockByCoinsAndByVideos) {
    DataManager::SetIsFirstEnterShop(1);
    DataManager::SetCoinCount(499);
    Open();
    GameObject& ember = View(2);  // 500 coins
    ASSERT_EQ(TextOn(ember.FindChild("名字")), "Ember");
    EXPECT_EQ(TextOn(ember.FindChild("金币按钮/金币数量")), "500");
    Click(ember.FindChild("金币按钮"));
    EXPECT_TRUE(ui_->Exist<UITipsDestroy>());
    EXPECT_EQ(DataManager::CoinCount(), 499);
    EXPECT_EQ(DataManager::SelectActor(), 1000);
    DataManager::SetCoinCount(500);
    Click(ember.FindChild("金币按钮"));
    EXPECT_EQ(DataManager::CoinCount(), 0);
    EXPECT_EQ(DataManager::SelectActor(), 1002);
    EXPECT_TRUE(Visible(ember.FindChild("已装备按钮")));
    EXPECT_TRUE(Visible(ember.FindChild("选中")));
    EXPECT_FALSE(Visible(ember.FindChild("锁")));
    // The ball equipped before offers its equip button again.
    EXPECT_TRUE(Visible(View(0).FindChild("装备按钮")));

    // Three videos for the galaxy ball: a tap on the view asks for the next one.
    GameObject& galaxy = View(5);
    for (const char* label : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(TextOn(galaxy.FindChild("广告按钮/广告数量")), label);
        Click(galaxy.FindChild("按钮"));
    }
    EXPECT_EQ(DataManager::SelectActor(), 1005);
    EXPECT_TRUE(ActorDataManager::Instance().GetItem(1005)->IsUnlock());
    EXPECT_TRUE(Visible(galaxy.FindChild("已装备按钮")));
    EXPECT_TRUE(Visible(ember.FindChild("装备按钮")));
    Click(ember.FindChild("装备按钮"));
    EXPECT_EQ(DataManager::SelectActor(), 1002);
}

TEST_F(ShopTest, TheFirstVisitHintsWalkThroughBothPacksOnce) {
    Open();
    engine_.Frames(20);  // the list scrolls to the packs first
    EXPECT_EQ(DataManager::IsFirstEnterShop(), 1);
    GameObject* coinHint = Widget("金币条新手提示");
    GameObject* rewardHint = Widget("激励新手提示");
    GameObject* coinButton = Widget("金币购买按钮");
    ASSERT_TRUE(Visible(coinHint));
    EXPECT_EQ(coinButton->parent(), coinHint);
    Click(coinHint);  // the hint's area: on to the reward hint, no claim
    EXPECT_EQ(coinButton->parent()->name(), "金币包");
    EXPECT_FALSE(Visible(coinHint));
    ASSERT_TRUE(Visible(rewardHint));
    EXPECT_TRUE(UIShop::GetCoinRewardFree());
    Click(rewardHint);
    EXPECT_FALSE(Visible(rewardHint));
    EXPECT_EQ(Widget("激励购买按钮")->parent()->name(), "激励包");

    ui_->Hide<UIShop>();
    Open();
    engine_.Frames(20);
    EXPECT_FALSE(Visible(coinHint));
}

// The bottom menu switches between the song list and the shop, whose red dot is on while a
// free pack waits.
TEST_F(ShopTest, TheBottomMenuOpensTheShopAndGoesBack) {
    DataManager::SetIsFirstEnterShop(1);
    ui_->Show<UIMain>(ECanvas::ECanvasMain);
    engine_.Frames(2);
    UIMainMenu* menu = ui_->GetUI<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Visible(menu->商店红点));
    Click(menu->按钮[1]);
    engine_.Frames(2);
    EXPECT_TRUE(ui_->Exist<UIShop>());
    EXPECT_FALSE(ui_->Exist<UIMain>());
    EXPECT_EQ(menu->menuType, UIMainMenu::eMenu::eShop);
    Click(Widget("金币购买按钮"));
    EXPECT_TRUE(Visible(menu->商店红点));  // the ticket pack is still free
    Click(Widget("激励购买按钮"));
    EXPECT_FALSE(Visible(menu->商店红点));
    Click(menu->按钮[0]);
    engine_.Frames(2);
    EXPECT_TRUE(ui_->Exist<UIMain>());
    EXPECT_FALSE(ui_->Exist<UIShop>());
}

}  // namespace
}  // namespace cadence
