/*
 * Drives the song list through clicks and checks the widgets, the saved state and the scene that
 * result. A typical test prepares DataManager and the songs, calls ShowList(), takes a row with
 * Row() and clicks one of its buttons. The order matters: the list draws its rows and uses up its
 * one-time guide flags while it is being shown, so a test sets tickets and flags beforehand. Tests
 * that start a song finish by checking that the list is gone or that the game scene is active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/SongDataManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/ScrollRect.h"
#include "screens/core/ParamList.h"
#include "screens/menubar/UIMainMenu.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/songs/UIItemSongBtn.h"
#include "screens/songs/UIMain.h"
#include "screens/views/Switcher.h"
#include "screens/widgets/WidgetAccess.h"
#include "tests/screens/SongListFixture.h"
#include "tests/support/Widgets.h"

namespace cadence {
namespace {

using test::Click;

using Tab = UIMain::Tab;

class SongListTest : public test::SongListFixture {
protected:
    static std::vector<int> Ids(const std::vector<SongData*>& songs) {
        std::vector<int> ids;
        for (const SongData* song : songs)
            ids.push_back(song->SongId);
        return ids;
    }
    // Keeps the map's own order, so comparing the result checks the order of the rows as well as
    // their songs.
    static std::vector<int> Ids(const InsertionOrderedMap<int, SongData*>& songs) {
        std::vector<int> ids;
        for (const auto& [id, song] : songs)
            ids.push_back(id);
        return ids;
    }
    // A started song shows itself here as a change of the active scene.
    bool InGameScene() const { return World::Current().activeScene().name() == "SceneGame"; }
};

// Songs 7 and 2 are marked in that order but expected as 2, 7, so the favourite tab must not list
// them in the order they were marked. Main comes last in the table, which makes its click a real
// change of tab too.
TEST_F(SongListTest, TheFourTabsListTheirSongsAndColourTheCurrentLabel) {
    Song(7)->SetIsFav(true);
    Song(2)->SetIsFav(true);
    UIMain* list = ShowList();
    ASSERT_NE(list, nullptr);
    SongDataManager& songs = SongDataManager::Instance();
    const struct {
        Tab tab;
        const char* name;
        std::vector<int> expected;
    } cases[] = {
        {Tab::Hot, "HOT列表", Ids(songs.HotDic)},
        {Tab::Fav, "喜欢列表", {2, 7}},
        {Tab::Unlocked, "解锁列表", Ids(songs.UnLockDic)},
        {Tab::Main, "主列表", Ids(songs.LockDic)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Click(list->paramList->FindSceneObject(c.name));
        EXPECT_EQ(list->CurrentView, c.tab);
        EXPECT_EQ(Ids(list->Songs(c.tab)), c.expected);
        for (Tab other : {Tab::Main, Tab::Hot, Tab::Fav, Tab::Unlocked})
            EXPECT_EQ(list->List(other)->gameObject().activeSelf(), other == c.tab);
        // totalCount() is the number of songs in the tab, not of cells; the scroll list recycles a
        // limited set of cells over them.
        EXPECT_EQ(list->List(c.tab)->totalCount(), static_cast<int>(c.expected.size()));
        UIItemSongBtn* first = Row(list->List(c.tab), 1);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->mData->SongId, c.expected.front());
        const auto* label =
            list->paramList->FindSceneObject(c.name)->GetComponentInChildren<Text>();
        EXPECT_EQ(label->color, glm::vec4(1.0f));
        const auto* hot =
            list->paramList->FindSceneObject("HOT列表")->GetComponentInChildren<Text>();
        // The HOT label is looked at from each other tab, where it must have fallen back to its
        // unselected colour, with red at about 0.592.
        if (c.tab != Tab::Hot) {
            EXPECT_NEAR(hot->color.r, 0x97 / 255.0f, 1e-4f);
        }
    }
    // The ticket guide test depends on this pointer: it expects the first row of the main list to
    // hold the same song.
    EXPECT_EQ(UIItemSongBtn::guideRewardCoindata, Song(songs.LockDic.begin()->first));

    // With every song unlocked the main tab lists the unlocked ones.
    for (const auto& [id, song] : songs.SondIdDic)
        song->SetIsUnLock(true);
    // The unlock flags were changed while the list was open, so the tab is set again before
    // lockedArray is compared.
    list->SetTab(false);
    EXPECT_EQ(Ids(list->lockedArray), Ids(songs.SondIdDic));
}

// One row is redrawn for each case instead of scrolling to another cell. Songs 1 and 2 offer play
// even with the unlock flag cleared, and tickets make no difference to song 2. For the locked song
// 3, holding 1.5 tickets swaps the video button for the ticket button while the coin button stays.
TEST_F(SongListTest, ARowShowsTheButtonsOfItsSongsState) {
    UIMain* list = ShowList();
    UIItemSongBtn* row = Row(list->滚动, 1);
    ASSERT_NE(row, nullptr);
    const struct {
        int song;
        bool bought;
        float tickets;
        bool play, ad, coins, ticket, favourite;
    } cases[] = {
        {1, false, 0, true, false, false, false, true},     // free
        {2, false, 2, true, false, false, false, true},     // included
        {3, false, 0, false, true, true, false, false},     // for coins or a video
        {3, false, 1.5f, false, false, true, true, false},  // for coins or a ticket
        {3, true, 1.5f, true, false, false, false, true},   // bought
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("song " + std::to_string(c.song) + " tickets " + std::to_string(c.tickets));
        // Tickets and the unlock flag go in before RefreshData(), because the row picks its
        // buttons when it is redrawn.
        DataManager::SetRewardCount(c.tickets);
        Song(c.song)->SetIsUnLock(c.bought);
        row->RefreshData(Song(c.song));
        EXPECT_EQ(row->播放按钮->activeSelf(), c.play);
        EXPECT_EQ(row->广告播放按钮->activeSelf(), c.ad);
        EXPECT_EQ(row->金币播放按钮->activeSelf(), c.coins);
        EXPECT_EQ(row->激励币按钮->activeSelf(), c.ticket);
        EXPECT_EQ(row->喜欢按钮->activeSelf(), c.favourite);
        EXPECT_EQ(row->星星父节点->activeSelf(), c.favourite);
    }
    // Price, badge, stars and the difficulty label with its colour.
    Song(3)->SetIsUnLock(false);
    Song(3)->SetStarNum(2);
    row->RefreshData(Song(3));
    EXPECT_EQ(WidgetAccess::Text(row->金币值), "300");
    EXPECT_TRUE(row->新歌标签->activeSelf());
    EXPECT_FALSE(row->热度标签->activeSelf());
    EXPECT_EQ(WidgetAccess::Text(row->难度), "Hard");
    EXPECT_NEAR(row->难度->GetComponent<Text>()->color.r, 0xff / 255.0f, 1e-4f);
    Song(3)->SetIsUnLock(true);
    row->RefreshData(Song(3));
    // The star array counts from zero: with two stars, index 1 is the last one lit and index 2
    // stays dark.
    EXPECT_TRUE(row->星星[1]->activeSelf());
    EXPECT_FALSE(row->星星[2]->activeSelf());
}

TEST_F(SongListTest, CoinsUnlockAndStartASongOrTellThePlayerThereAreTooFew) {
    UIMain* list = ShowList();
    UIItemSongBtn* row = Row(list->滚动, 1);
    ASSERT_NE(row, nullptr);
    // Kept apart from the row because the song is checked after the list has closed; the song data
    // belongs to SongDataManager, not to the cell.
    SongData* song = row->mData;
    ASSERT_EQ(song->LockType(), EUnlockType::eCoin);

    // One coin short is the closest failing balance. At a price of 300 the first click has 299
    // coins and must take nothing; the second has 305 and must leave 5.
    DataManager::SetCoinCount(static_cast<float>(song->UnlockNum - 1));
    Click(row->金币播放按钮);
    EXPECT_TRUE(ui_->Exist<UITipsDestroy>());
    EXPECT_EQ(WidgetAccess::Text(UITipsDestroy::Instance->显示内容2), "Not enough coins!");
    EXPECT_FALSE(song->IsUnLock());
    EXPECT_EQ(DataManager::CoinCount(), static_cast<float>(song->UnlockNum - 1));
    EXPECT_TRUE(ui_->Exist<UIMain>());

    DataManager::SetCoinCount(static_cast<float>(song->UnlockNum + 5));
    // The same row is clicked again, so a refused purchase must leave its button working.
    Click(row->金币播放按钮);
    EXPECT_EQ(DataManager::CoinCount(), 5.0f);
    EXPECT_TRUE(song->IsUnLock());
    EXPECT_EQ(DataManager::mCurrentSong, song);
    EXPECT_EQ(song->ingame_type, "coin");
    EXPECT_EQ(song->ingame_scenes, "home");
    EXPECT_FALSE(ui_->Exist<UIMain>());
    EXPECT_TRUE(InGameScene());
}

// A locked coin song offers a reward ticket while the player holds one, else a video; without
// an advertisement manager the video is granted at once. Either unlocks and starts the song.
class SongUnlockTest : public SongListTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SongUnlockTest, ATicketOrAVideoUnlocksAndStartsTheSong) {
    const bool ticket = GetParam();
    // Set before the list is shown, since the row decides between ticket and video as it is drawn.
    // A ticket costs 1, so 1.5 goes down to 0.5.
    DataManager::SetRewardCount(ticket ? 1.5f : 0.0f);
    UIMain* list = ShowList();
    UIItemSongBtn* row = Row(list->滚动, 1);
    ASSERT_NE(row, nullptr);
    SongData* song = row->mData;
    Click(ticket ? row->激励币按钮 : row->广告播放按钮);
    EXPECT_FLOAT_EQ(DataManager::RewardCount(), ticket ? 0.5f : 0.0f);
    EXPECT_EQ(events_.Count("ad_reward_click"), ticket ? 0 : 1);
    EXPECT_TRUE(song->IsUnLock());
    // Both ways of unlocking are recorded as "ad"; only the video way also sends the
    // ad_reward_click event.
    EXPECT_EQ(song->ingame_type, "ad");
    EXPECT_EQ(song->ingame_scenes, "home");
    EXPECT_FALSE(ui_->GetUI("UIMask"));  // the blocker goes with the answer
    EXPECT_TRUE(InGameScene());
}

// Bool() runs the test twice, with false for the video and true for the ticket.
INSTANTIATE_TEST_SUITE_P(TicketOrVideo, SongUnlockTest, ::testing::Bool());

// The row comes from the unlocked tab because locked rows have no favourite button. The second
// click, made inside the favourite tab, takes the mark away again, and the count is read after
// BackFav().
TEST_F(SongListTest, FavouritesAppearInTheFavouriteTab) {
    UIMain* list = ShowList();
    Click(list->paramList->FindSceneObject("解锁列表"));
    UIItemSongBtn* row = Row(list->解锁滚动, 1);
    Click(row->喜欢按钮);
    EXPECT_TRUE(row->mData->IsFav());
    EXPECT_TRUE(row->switcher->IsOn());
    Click(list->paramList->FindSceneObject("喜欢列表"));
    EXPECT_EQ(Ids(list->FavArray), std::vector<int>{row->mData->SongId});
    Click(Row(list->Fav滚动, 1)->喜欢按钮);
    list->BackFav();
    EXPECT_EQ(list->Fav滚动->totalCount(), 0);
}

// While the guide shows, the coin button is moved under the mask object; a click on the mask moves
// it back. Showing the guide clears the saved flag at once, which is why the second ShowList()
// finds no guide.
TEST_F(SongListTest, TheCoinGuideShowsOnTheFirstLockedSongOncePerInstallation) {
    DataManager::SetIsGuideFirstEnterMain(true);
    UIMain* list = ShowList();
    UIItemSongBtn* first = Row(list->滚动, 1);
    UIItemSongBtn* second = Row(list->滚动, 2);
    ASSERT_TRUE(first && second && first->新手蒙版 && second->新手蒙版);
    ASSERT_TRUE(first->新手蒙版->activeSelf());
    EXPECT_EQ(first->金币播放按钮->parent(), first->新手蒙版);
    EXPECT_FALSE(second->新手蒙版->activeSelf());
    EXPECT_FALSE(DataManager::IsGuideFirstEnterMain());
    Click(first->新手蒙版);
    EXPECT_FALSE(first->新手蒙版->activeSelf());
    EXPECT_EQ(first->金币播放按钮->parent(), first->新手蒙版->parent());
    // The button must return to the place directly before the mask, not merely to the same parent,
    // or the order of the siblings would change.
    EXPECT_EQ(first->金币播放按钮->siblingIndex() + 1, first->新手蒙版->siblingIndex());
    ui_->Hide<UIMain>();
    list = ShowList();
    ASSERT_NE(Row(list->滚动, 1), nullptr);
    EXPECT_FALSE(Row(list->滚动, 1)->新手蒙版->activeSelf());

    // A row of the result screen never takes the song list's guide.
    DataManager::SetIsGuideFirstEnterMain(true);
    UIItemSongBtn* resultRow = Row(list->滚动, 2);
    SongData* firstLocked = Row(list->滚动, 1)->mData;
    // showUI is what sets this row apart. It is given the very song that would get the guide, so
    // only the screen name can hold the guide back, and the flag must stay set for the song list.
    resultRow->showUI = "UIGameResult";
    resultRow->RefreshData(firstLocked);
    EXPECT_FALSE(resultRow->新手蒙版->activeSelf());
    EXPECT_TRUE(DataManager::IsGuideFirstEnterMain());
}

TEST_F(SongListTest, TheTicketGuideTakesAFirstVisitWithTicketsToTheMainList) {
    UIMain* list = ShowList();
    // Leaves HOT as the remembered tab. Without the guide the list would come back on it, so
    // ending on Main shows that the guide chose the tab.
    Click(list->paramList->FindSceneObject("HOT列表"));
    ui_->Hide<UIMain>();
    DataManager::SetRewardCount(1);
    DataManager::SetIsFirstStoreToMainGuide(true);
    list = ShowList();
    EXPECT_EQ(list->CurrentView, Tab::Main);
    UIItemSongBtn* first = Row(list->滚动, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mData, UIItemSongBtn::guideRewardCoindata);
    ASSERT_TRUE(first->激励币新手->activeSelf());
    EXPECT_EQ(first->激励币按钮->parent(), first->激励币新手);
    EXPECT_FALSE(Row(list->滚动, 2)->激励币新手->activeSelf());
    EXPECT_FALSE(DataManager::IsFirstStoreToMainGuide());
    Click(first->激励币按钮);  // spends the ticket; the button goes back beside the coins
    EXPECT_EQ(first->激励币按钮->parent(), first->激励币新手->parent());
    EXPECT_FLOAT_EQ(DataManager::RewardCount(), 0);
}

TEST_F(SongListTest, TheDiscStartsThePreviewedSongOrAsksForAVideo) {
    DataManager::CurrentPlaySongID = 1;
    UIMain* list = ShowList();
    // The extra 0.1 s is about six frames past the delay, enough for the delayed step to have run.
    Seconds(UIMain::kPlayMusicBtnDelay + 0.1f);
    EXPECT_EQ(WidgetAccess::Text(list->当前歌名), "Neon Avenue");
    EXPECT_EQ(list->歌曲播放控制->speed, 1.0f);
    EXPECT_FALSE(list->paramList->FindSceneObject("CD广告")->activeSelf());
    Click(list->paramList->FindSceneObject("CD按钮"));
    EXPECT_EQ(DataManager::mCurrentSong, Song(1));
    EXPECT_EQ(Song(1)->ingame_type, "free");
    EXPECT_TRUE(InGameScene());
}

// The stars are set again in each round, so the second round meets the same conditions and only
// the stored OpenRate of 1 stops a second offer. The stars are used up in both rounds.
TEST_F(SongListTest, AThreeStarRoundOffersTheRatingOnce) {
    DataManager::SetOpenSettlementCount(3);
    for (int round = 0; round < 2; ++round) {
        DataManager::mCurrentSongStarNum = 3;
        // A new capture for each round keeps the first round's message out of the second check.
        test::LogCapture log;
        ShowList();
        Seconds(UIMain::kRateUsDelay + 0.1f);
        EXPECT_EQ(DataManager::OpenRate(), 1);
        EXPECT_EQ(DataManager::mCurrentSongStarNum, 0);
        // The rating screen's type lives in a layer above these tests: the one attempt to
        // build it is what shows the offer.
        EXPECT_EQ(log.Contains("UIRateUs"), round == 0);
        ui_->Hide<UIMain>();
    }
}

// ShowList() runs just two frames, so the list is hidden while the offer is still waiting for its
// delay. OpenRate must stay 0, or the player would lose the offer without having seen it.
TEST_F(SongListTest, TheRatingOfferIsNotMadeOnceThePlayerHasLeftTheList) {
    DataManager::SetOpenSettlementCount(3);
    DataManager::mCurrentSongStarNum = 3;
    test::LogCapture log;
    ShowList();
    ui_->Hide<UIMain>();  // on to a song's pre-game screen before the offer
    Seconds(UIMain::kRateUsDelay + 0.1f);
    EXPECT_FALSE(log.Contains("UIRateUs"));
    EXPECT_EQ(DataManager::OpenRate(), 0) << "kept for a later three-star round";
}

TEST_F(SongListTest, TheListComesBackWithTheSameRowsAndItsTab) {
    UIMain* list = ShowList();
    Click(list->paramList->FindSceneObject("HOT列表"));
    // Held across Hide() and the next ShowList(): the later checks need the screen to come back as
    // the same objects with the same cells.
    GameObject* content = list->HOT滚动->gameObject().FindChild("Viewport/Content");
    const std::size_t rows = content->childCount();
    ASSERT_GT(rows, 0u);
    ui_->Hide<UIMain>();
    EXPECT_FALSE(ui_->GetUI("UIMainMenu"));
    EXPECT_FALSE(ui_->GetUI("UITop"));
    list = ShowList();
    EXPECT_EQ(list->CurrentView, Tab::Hot);
    EXPECT_EQ(content->childCount(), rows);
    int shown = 0;
    for (std::size_t i = 0; i < content->childCount(); ++i)
        shown += content->child(i)->activeSelf();
    // With 8 cells, 12 songs would show 8 rows and 3 songs would show 3; spare cells stay
    // inactive.
    EXPECT_EQ(shown, std::min<int>(list->HOT滚动->totalCount(), static_cast<int>(rows)));
    EXPECT_TRUE(ui_->GetUI("UIMainMenu"));
    EXPECT_TRUE(ui_->GetUI("UIBg"));
    // In the new life every tab's scroll view still moves its own rows.
    for (RecyclingScrollList* tab : {list->滚动, list->HOT滚动, list->Fav滚动, list->解锁滚动}) {
        // A view whose references pointed into another tab would scroll the wrong rows, so both
        // are compared with objects found under this tab itself.
        const auto* view = tab->gameObject().GetComponent<ScrollRect>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->contentRect(),
                  tab->gameObject().FindChild("Viewport/Content")->GetComponent<RectTransform>());
        EXPECT_EQ(view->viewRect(),
                  tab->gameObject().FindChild("Viewport")->GetComponent<RectTransform>());
    }
}

// The songs button of the song list and the settings button (the settings open from the list's
// own button) leave the list as it is; the shop button is the menus' (ShopTest).
TEST_F(SongListTest, TheBottomMenuKeepsTheSongListForItsOwnButtons) {
    ShowList();
    auto* menu = ui_->GetUI<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->按钮.size(), 3u);
    // Button 0 is lit and button 1 is not. Clicking 0 or 2 must leave menuType on the song list.
    EXPECT_TRUE(menu->按钮[0]->FindChild("Enable")->activeSelf());
    EXPECT_FALSE(menu->按钮[1]->FindChild("Enable")->activeSelf());
    for (int button : {0, 2}) {
        Click(menu->按钮[static_cast<std::size_t>(button)]);
        EXPECT_TRUE(ui_->Exist<UIMain>()) << "button " << button;
        EXPECT_EQ(menu->menuType, UIMainMenu::eMenu::eSonglist);
    }
}

}  // namespace
}  // namespace cadence
