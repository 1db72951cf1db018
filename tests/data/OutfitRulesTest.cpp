/*
 * Covers what an outfit row offers and what taking the offer does. The id decides the kind, and
 * the lock type, the stored unlock and the current selection decide the button. Paying or watching
 * enough videos both end the same way, with the row unlocked and selected. Rows are built by hand,
 * and the fixture's engine supplies a fresh store with the default selection.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/ActorData.h"
#include "data/DataManager.h"
#include "data/OutfitRules.h"
#include "data/UILocalization.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Fills just the fields the rules are tested on. UnlockNum is text and means a price or a number
// of videos, depending on the lock type.
ActorData Row(int id, LockType type, std::string unlockNum) {
    ActorData row;
    row.Id = id;
    row.UnlockType = static_cast<int>(type);
    row.UnlockNum = std::move(unlockNum);
    return row;
}

class OutfitRulesTest : public ::testing::Test {
protected:
    test::TestEngine engine_;
};

TEST_F(OutfitRulesTest, EachRowOffersOneButton) {
    struct Case {
        const char* what;
        int id;
        LockType type;
        bool storedUnlock;
        OutfitButton expected;
    };
    // The selection is looked at first: road 2000 is a coin row that isn't unlocked, yet it shows
    // as equipped. Next come free, included or unlocked rows, and only then does the lock type
    // choose the button.
    const Case cases[] = {
        {"the stored ball", 1000, LockType::Free, false, OutfitButton::Equipped},
        {"the stored road", 2000, LockType::Coin, false, OutfitButton::Equipped},
        {"a free ball", 1001, LockType::Free, false, OutfitButton::Equip},
        {"an included road", 2001, LockType::Included, false, OutfitButton::Equip},
        {"a bought ball", 1002, LockType::Coin, true, OutfitButton::Equip},
        {"a ball for coins", 1002, LockType::Coin, false, OutfitButton::Price},
        {"a scene for videos", 3001, LockType::Adv, false, OutfitButton::Advert},
        {"an event ball", 1003, LockType::Activty, false, OutfitButton::Activity},
        {"a trial ball", 1004, LockType::Try, false, OutfitButton::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ActorData row = Row(c.id, c.type, "100");
        // Written for each case, since id 1002 appears both bought and not bought.
        row.SetIsUnlock(c.storedUnlock);
        EXPECT_EQ(OutfitRules::ButtonFor(&row), c.expected);
    }
    EXPECT_EQ(OutfitRules::ButtonFor(nullptr), OutfitButton::Equipped);
}

TEST_F(OutfitRulesTest, PaymentsTakeThePriceOrChangeNothing) {
    struct Case {
        const char* what;
        ECostType currency;
        float balance;
        const char* price;
        bool bought;
        float left;
    };
    const Case cases[] = {
        {"coins, exactly enough", ECostType::Gem, 500, "500", true, 0},
        {"coins, one short", ECostType::Gem, 499, "500", false, 499},
        {"skin tickets", ECostType::Skin, 3, "2", true, 1},
        {"skin tickets, too few", ECostType::Skin, 1, "2", false, 1},
        {"a price of nothing", ECostType::Gem, 0, "0", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ActorData ball = Row(1005, LockType::Coin, c.price);
        ball.SetIsUnlock(false);
        // A purchase in one case unlocks and selects ball 1005, so the unlock, the selection and
        // the balance are all set again before the next.
        DataManager::SetSelectActor(1000);
        const bool gem = c.currency == ECostType::Gem;
        // The Gem currency is the coin balance, and Skin is the skin ticket balance.
        gem ? DataManager::SetCoinCount(c.balance) : DataManager::SetSkinCount(c.balance);
        EXPECT_EQ(OutfitRules::Buy(ball, c.currency), c.bought);
        EXPECT_EQ(gem ? DataManager::CoinCount() : DataManager::SkinCount(), c.left);
        EXPECT_EQ(ball.IsUnlock(), c.bought);
        // Buying also equips: a paid ball becomes the selected one, and a refused payment leaves
        // 1000 in place.
        EXPECT_EQ(DataManager::SelectActor(), c.bought ? 1005 : 1000);
    }
}

TEST_F(OutfitRulesTest, VideoRowsCountTheirVideosBeforeTheyUnlock) {
    const ActorData road = Row(2006, LockType::Adv, "3");
    // The label is read before the grant counts a video. At "2/3" the grant counts the third, so
    // only that call returns true, unlocks the road and selects it.
    for (const char* label : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(OutfitRules::AdvertLabel(road), label);
        EXPECT_TRUE(OutfitRules::WantsVideo(road));
        EXPECT_EQ(OutfitRules::Grant(road), std::string(label) == "2/3");
    }
    EXPECT_TRUE(road.IsUnlock());
    EXPECT_EQ(DataManager::SelectRoad(), 2006);
    EXPECT_FALSE(OutfitRules::WantsVideo(road));

    // The unlock flag alone ends the wish for videos, even though none has been counted for this
    // row.
    const ActorData granted = Row(1008, LockType::Adv, "3");  // by the daily reward
    granted.SetIsUnlock(true);
    EXPECT_FALSE(OutfitRules::WantsVideo(granted));

    const ActorData scene = Row(3003, LockType::Adv, "1");
    // A row that needs a single video shows the word for free and no "0/1", and its first grant
    // unlocks it.
    EXPECT_EQ(OutfitRules::AdvertLabel(scene), UILocalization::Name("Free"));
    EXPECT_TRUE(OutfitRules::Grant(scene));
    EXPECT_EQ(DataManager::SelectScene(), 3003);
}

TEST_F(OutfitRulesTest, IdsOutsideTheThreeKindsAreIgnored) {
    // Neither value is a default, so a stray id that reset the selection would show up as well.
    DataManager::SetSelectActor(1002);
    DataManager::SetSelectScene(3001);
    for (const int id : {999, 4000, 5001}) {
        EXPECT_EQ(OutfitRules::KindOf(id), OutfitKind::None);
        OutfitRules::Select(id);
    }
    EXPECT_EQ(DataManager::SelectActor(), 1002);
    EXPECT_EQ(DataManager::SelectScene(), 3001);
    // The thousands digit decides the kind: 1999 is still a ball and 2000 already a road, while
    // 999 and 4000 fall outside.
    EXPECT_EQ(OutfitRules::KindOf(1999), OutfitKind::Ball);
    EXPECT_EQ(OutfitRules::KindOf(2000), OutfitKind::Road);
    EXPECT_EQ(OutfitRules::KindOf(3999), OutfitKind::Scene);
}

}  // namespace
}  // namespace cadence
