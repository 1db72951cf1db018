/*
 * Guards the saved profile, where a changed key name, stored type or default would lose or misread
 * the data of existing players. The profile tests run on a real preferences store, which is closed
 * and opened again to act as a restart, and on a recorder that collects analytics events.
 * DataManager also holds state for the running process, so it has to be reset separately from the
 * store. The remaining tests check the small helpers for dates, JSON dictionaries and the time
 * scale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "data/Const.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "data/Global.h"
#include "data/ShortDate.h"
#include "platform/Analytics.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        // DataManager's process state is static and outlives a test, so what an earlier test left
        // behind is dropped here.
        DataManager::ResetProcessState();
        Analytics::SetSink(&events_);
    }
    // The destructor body runs before the members are destroyed, so Analytics lets go of events_
    // while it still exists.
    ~ProfileTest() override { Analytics::SetSink(nullptr); }
    // Asks the engine on each call, so the result is still right after Reopen.
    Preferences& store() { return engine_->preferences(); }

    test::TestEngine engine_;
    AnalyticsRecorder events_;
};

TEST_F(ProfileTest, FreshProfileDefaultsAndTheirKeys) {
    using Value = std::variant<int, float, bool, std::string>;
    struct Case {
        const char* key;
        std::function<Value()> read;
        Value expected;
    };
    // The variant compares the held type as well as the value, so a getter that began to return an
    // int 0 in place of 0.0f would fail.
    const std::vector<Case> cases = {
        {"CoinCount", [] { return Value(DataManager::CoinCount()); }, 0.0f},
        {"RewardCountCoin", [] { return Value(DataManager::RewardCount()); }, 0.0f},
        {"SelectActor", [] { return Value(DataManager::SelectActor()); }, 1000},
        {"SelectRoad", [] { return Value(DataManager::SelectRoad()); }, 2000},
        {"SelectScene", [] { return Value(DataManager::SelectScene()); }, 3000},
        {"IsMusicOn", [] { return Value(DataManager::IsMusicOn()); }, true},
        {"IsSoundOn", [] { return Value(DataManager::IsSoundOn()); }, true},
        {"IsVibrate", [] { return Value(DataManager::IsVibrate()); }, true},
        {"DragMoveSpeed", [] { return Value(DataManager::DragMoveSpeed()); }, 7.0f},
        {"NewHand", [] { return Value(DataManager::NewHand()); }, 0},
        {"IsNewPlayer", [] { return Value(DataManager::IsNewPlayer()); }, true},
        {"IsShowFirstReward", [] { return Value(DataManager::IsShowFirstPopReward()); }, false},
        {"OpenSettlementCount", [] { return Value(DataManager::OpenSettlementCount()); }, 0},
        {"FirstOpenGameTime", [] { return Value(DataManager::FirstOpenGameTime()); },
         std::string()},
    };
    for (const Case& c : cases) {
        // The key must be absent before it is read, which shows that the default comes from the
        // getter. It also shows that reading the earlier rows hasn't created it.
        EXPECT_FALSE(store().HasKey(c.key)) << c.key;
        EXPECT_EQ(c.read(), c.expected) << c.key;
    }
    // First launch: not yet "no first game", delay written once as -100.
    EXPECT_FALSE(DataManager::IsNoFirstGame());
    // Asking whether this is the first game also writes today's day of the year, and that entry is
    // what the next launch finds.
    EXPECT_EQ(store().GetInt("is_first_game"), ShortDate::DayOfYear(ShortDate::Today()));
    EXPECT_EQ(DataManager::MusicDelayTime(), -100);
    // This flag, and not the delay's value, records that a delay was set. That is why 0 can be
    // told from "never set" and isn't replaced by -100.
    EXPECT_EQ(store().GetInt("SetVlaue"), 1);
    DataManager::SetMusicDelayTime(0);
    EXPECT_EQ(DataManager::MusicDelayTime(), 0);  // a set delay stays, 0 included
    // Only the process state is dropped and the store stays, as in a new launch. Within one
    // process the first answer would stand.
    DataManager::ResetProcessState();
    EXPECT_TRUE(DataManager::IsNoFirstGame());  // the next launch
}

// Every key of the profile: its name and stored type, the getter's default on a fresh store,
// and a set that must come back through the getter after the store is closed and opened
// again, stored under that name with that type.
TEST_F(ProfileTest, EveryKeyKeepsItsNameTypeAndDefaultAcrossARestart) {
    using Value = std::variant<int, float, bool, std::string>;
    // The type in the store, which can differ from the getter's: IsMusicOn is read as a bool but
    // kept as a float, while IsVibrate is a bool kept as an integer.
    enum class Type { Int, Float, String };
    struct Case {
        const char* key;
        Type type;
        Value fresh;
        // Whatever causes the key to be written. For "SetVlaue" that is a read of MusicDelayTime,
        // which sets the flag the first time.
        std::function<void()> set;
        std::function<Value()> get;
        Value afterSet;
    };
    using D = DataManager;
    // The key "playedsongid7" is made from a fixed part and the song id, and its getter returns -1
    // until song 7 has been played and the id itself afterwards.
    const std::vector<Case> cases = {
        {"CoinCount", Type::Float, 0.0f, [] { D::SetCoinCount(37); },
         [] { return Value(D::CoinCount()); }, 37.0f},
        {"SkinCount", Type::Float, 0.0f, [] { D::SetSkinCount(4); },
         [] { return Value(D::SkinCount()); }, 4.0f},
        {"RewardCountCoin", Type::Float, 0.0f, [] { D::SetRewardCount(6); },
         [] { return Value(D::RewardCount()); }, 6.0f},
        {"StarCount", Type::Float, 0.0f, [] { D::SetStarCount(9); },
         [] { return Value(D::StarCount()); }, 9.0f},
        {"SelectActor", Type::Int, 1000, [] { D::SetSelectActor(1003); },
         [] { return Value(D::SelectActor()); }, 1003},
        {"SelectRoad", Type::Int, 2000, [] { D::SetSelectRoad(2002); },
         [] { return Value(D::SelectRoad()); }, 2002},
        {"SelectScene", Type::Int, 3000, [] { D::SetSelectScene(3004); },
         [] { return Value(D::SelectScene()); }, 3004},
        {"IsMusicOn", Type::Float, true, [] { D::SetIsMusicOn(false); },
         [] { return Value(D::IsMusicOn()); }, false},
        {"IsSoundOn", Type::Float, true, [] { D::SetIsSoundOn(false); },
         [] { return Value(D::IsSoundOn()); }, false},
        {"IsVibrate", Type::Int, true, [] { D::SetIsVibrate(false); },
         [] { return Value(D::IsVibrate()); }, false},
        {"DragMoveSpeed", Type::Float, 7.0f, [] { D::SetDragMoveSpeed(3.5f); },
         [] { return Value(D::DragMoveSpeed()); }, 3.5f},
        {"MusicDelayTime", Type::Int, -100, [] { D::SetMusicDelayTime(40); },
         [] { return Value(D::MusicDelayTime()); }, 40},
        {"SetVlaue", Type::Int, 0, [] { D::MusicDelayTime(); }, [] { return Value(D::SetVlaue()); },
         1},
        {"Language", Type::String, std::string("English"), [] { D::SetLanguage("French"); },
         [] { return Value(D::Language()); }, std::string("French")},
        {"LastSongID", Type::Int, 0, [] { D::SetLastSongID(12); },
         [] { return Value(D::LastSongID()); }, 12},
        {"OpenSettlementCount", Type::Int, 0, [] { D::SetOpenSettlementCount(3); },
         [] { return Value(D::OpenSettlementCount()); }, 3},
        {"ClickSettlementHomeCount", Type::Int, 0, [] { D::SetClickSettlementHomeCount(2); },
         [] { return Value(D::ClickSettlementHomeCount()); }, 2},
        {"OpenRate", Type::Int, 0, [] { D::SetOpenRate(1); }, [] { return Value(D::OpenRate()); },
         1},
        {"NewHand", Type::Int, 0, [] { D::SetNewHand(2); }, [] { return Value(D::NewHand()); }, 2},
        {"IsNewPlayer", Type::Int, true, [] { D::SetIsNewPlayer(false); },
         [] { return Value(D::IsNewPlayer()); }, false},
        {"IsGuideFirstEnterMain", Type::Int, true, [] { D::SetIsGuideFirstEnterMain(false); },
         [] { return Value(D::IsGuideFirstEnterMain()); }, false},
        {"IsFirstStoreToMainGuide", Type::Int, true, [] { D::SetIsFirstStoreToMainGuide(false); },
         [] { return Value(D::IsFirstStoreToMainGuide()); }, false},
        {"IsShowFirstReward", Type::Int, false, [] { D::SetIsShowFirstPopReward(true); },
         [] { return Value(D::IsShowFirstPopReward()); }, true},
        {"IsEnterSongList", Type::Int, false, [] { D::SetIsEnterSongList(true); },
         [] { return Value(D::IsEnterSongList()); }, true},
        {"FirstOpenGameTime", Type::String, std::string(),
         [] { D::SetFirstOpenGameTime("12/30/2026"); },
         [] { return Value(D::FirstOpenGameTime()); }, std::string("12/30/2026")},
        {"AdvShow", Type::Int, 0, [] { D::SetAdvShow(1); }, [] { return Value(D::AdvShow()); }, 1},
        {"ATTResult", Type::Int, 0, [] { D::SetATTResult(3); },
         [] { return Value(D::ATTResult()); }, 3},
        {"playedsongid7", Type::Int, -1, [] { D::SetPlayedSong(7); },
         [] { return Value(D::GetUnlockAndPlayedSongID(7)); }, 7},
    };
    ::setenv("LANGUAGE", "", 1);  // the device language must not decide the fresh default
    ::setenv("LC_ALL", "C", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine_.Reopen();
        // The store is emptied before the process state is reset, so the getter finds neither a
        // saved nor a remembered value from the row before.
        store().DeleteAll();
        DataManager::ResetProcessState();
        EXPECT_EQ(c.get(), c.fresh);
        c.set();
        // Closing and opening the store proves that the value was saved. The reset after it keeps
        // DataManager from answering out of memory.
        engine_.Reopen();
        DataManager::ResetProcessState();
        EXPECT_EQ(c.get(), c.afterSet);
        const Preferences& s = store();
        // Each read passes a default that no row stores. Getting it back means that the key is
        // missing or holds another type: CoinCount must give 37 as a float and not -12345.
        switch (c.type) {
            case Type::Int:
                EXPECT_NE(s.GetInt(c.key, -12345), -12345) << "not an integer under this key";
                break;
            case Type::Float:
                EXPECT_NE(s.GetFloat(c.key, -12345.0f), -12345.0f) << "not a float under this key";
                break;
            case Type::String:
                EXPECT_NE(s.GetString(c.key, "?none"), "?none") << "not a string under this key";
                break;
        }
    }
}

TEST_F(ProfileTest, FlagsReadTheirOwnWay) {
    store().SetInt("IsNewPlayer", 2);        // "= 1" flags: only 1 is true
    store().SetInt("IsShowFirstReward", 2);  // "> 0" flags
    // Half is above zero and still reads as off, so the float flags don't follow the "> 0" rule.
    store().SetFloat("IsMusicOn", 0.5f);
    EXPECT_FALSE(DataManager::IsNewPlayer());
    EXPECT_TRUE(DataManager::IsShowFirstPopReward());
    EXPECT_FALSE(DataManager::IsMusicOn());
    DataManager::SetIsSoundOn(false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().GetFloat("IsSoundOn", -1), 0.0f);
    DataManager::SetNewHand(1);
    DataManager::SetNewHand(2);
    // Once the value is 1, a later 2 is ignored. The restart test can store 2 because it starts
    // from 0.
    EXPECT_EQ(DataManager::NewHand(), 1);
}

TEST_F(ProfileTest, CurrencyOperationsAndTheirEvents) {
    std::vector<DataManager::Currency> redraws;
    // The observer holds a reference to a local list, so it is replaced by an empty one before the
    // test ends.
    DataManager::SetCurrencyObserver([&](DataManager::Currency c) { redraws.push_back(c); });
    Global::AddCoin(100, "");
    // Gem is paid from the coins, and a balance equal to the price is enough: 100 - 100 leaves 0.
    EXPECT_TRUE(Global::PayCost(ECostType::Gem, 100));
    EXPECT_EQ(DataManager::CoinCount(), 0.0f);
    Global::AddCoin(99, "result");
    // 99 doesn't cover 100, so the balance stays as it is, and neither an event nor a redraw
    // follows.
    EXPECT_FALSE(Global::PayCost(ECostType::Gem, 100));
    EXPECT_EQ(DataManager::CoinCount(), 99.0f);
    Global::AddSkin(2, "songlist");
    EXPECT_TRUE(Global::PayCost(ECostType::Skin, 2));
    EXPECT_FALSE(Global::PayCost(ECostType::Star, 1));
    // Adding and paying stars changes the balance without an event or a redraw, which is why stars
    // are in neither expected list.
    Global::AddStar(3);
    EXPECT_TRUE(Global::PayCost(ECostType::Star, 3));
    // A negative amount is accepted and reported as a gain of -1.
    Global::AddReward(-1, "revive");
    // These two kinds cost nothing: payment succeeds whatever the number and leaves no trace in
    // the events.
    EXPECT_TRUE(Global::PayCost(ECostType::Free, 1000));
    EXPECT_TRUE(Global::PayCost(ECostType::AdReward, 1000));
    DataManager::SetCurrencyObserver({});

    // An empty way is sent as "overReward". Gained skins go out under "gain_coin", and only the
    // way "songlist" sets that entry apart, while paying with them has an event name of its own.
    const std::vector<std::pair<std::string, nlohmann::json>> expected = {
        {"gain_coin", {{"way", "overReward"}, {"num", 100}}},
        {"cost_coin", {{"way", "unlockSong"}, {"num", 100}}},
        {"gain_coin", {{"way", "result"}, {"num", 99}}},
        {"gain_coin", {{"way", "songlist"}, {"num", 2}}},
        {"cost_skin", {{"way", "shop"}, {"num", 2}}},
        {"gain_reward", {{"way", "revive"}, {"num", -1}}},
    };
    // Stops the test on a mismatch, because the loop below would otherwise index past the end of a
    // shorter list.
    ASSERT_EQ(events_.events().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events_.events()[i].name, expected[i].first) << i;
        // The json library compares numbers by value, so a count sent as a float 100.0 still
        // equals 100.
        EXPECT_EQ(events_.events()[i].properties, expected[i].second) << i;
    }
    using C = DataManager::Currency;
    // One redraw for each change of coins, skins or reward: coins +100, -100 and +99, skins +2 and
    // -2, then the reward's -1.
    EXPECT_EQ(redraws, (std::vector<C>{C::Coin, C::Coin, C::Coin, C::Skin, C::Skin, C::Reward}));
}

TEST_F(ProfileTest, AbTestNameAndRetention) {
    const std::string version = AppInfo::Version();
    const std::string first = GameDataManager::ABTestName();
    EXPECT_TRUE(first == version + "_A" || first == version + "_B") << first;
    // The group may be A or B on the first call, but it must then stay the same, or a player would
    // switch groups between reads.
    EXPECT_EQ(GameDataManager::ABTestName(), first);
    store().SetString("ab_test_name", "0.0.9_A");
    // A name stored under another version doesn't keep its group: "0.0.9_A" turns into the current
    // version with "_X".
    EXPECT_EQ(GameDataManager::ABTestName(), version + "_X");

    CivilDate past = ShortDate::Today();
    past.year -= 1;
    store().SetString("UserFirstGamePlayedDate", ShortDate::Format(past));
    GameDataManager::UpdateLastGamePlayed();
    // A calendar year is 365 or 366 days long depending on leap days, so only the lower bound is
    // checked.
    EXPECT_GE(GameDataManager::UserRetentionDay(), 365);
    store().DeleteKey("UserFirstGamePlayedDate");
    // With no stored date, the first day played is taken to be today.
    EXPECT_EQ(GameDataManager::UserFirstGamePlayedDate(), ShortDate::Format(ShortDate::Today()));
}

TEST(ShortDateTest, FormatsAndParsesTheUsShortDate) {
    EXPECT_EQ(ShortDate::Format({2026, 12, 30}), "12/30/2026");
    EXPECT_EQ(ShortDate::Format({2027, 1, 5}), "1/5/2027");
    EXPECT_EQ(ShortDate::Parse("2/29/2024"), (CivilDate{2024, 2, 29}));
    // 2023 has no February 29, there is no month 13 or day 0, and the others lack one or more of
    // the three numbers.
    for (const char* bad : {"2/29/2023", "13/1/2024", "1/0/2024", "x", "", "1//2024", "1/2/"})
        EXPECT_FALSE(ShortDate::Parse(bad)) << bad;
    // 2024 is a leap year, so its last day is number 366 and not 365.
    EXPECT_EQ(ShortDate::DayOfYear({2024, 12, 31}), 366);
    // The count runs over the year's end: December 31, January 1 and January 2 make 3.
    EXPECT_EQ(ShortDate::DaysBetween({2026, 12, 30}, {2027, 1, 2}), 3);
}

TEST(GlobalTest, DictionaryReadersFallBackToTheirDefaults) {
    const nlohmann::json d = nlohmann::json::parse(
        R"({"n": 12, "s": " 1,234 ", "f": "2.5", "b": "True", "bad": "x", "nil": null,
            "list": [1, 2], "obj": {"a": 1}, "big": 1e12})");
    EXPECT_EQ(Global::GetIntFromDictionary(&d, "n", -1), 12);
    // Outer blanks and the thousands comma are dropped before the text is read as a number.
    EXPECT_EQ(Global::GetIntFromDictionary(&d, "s", -1), 1234);
    EXPECT_EQ(Global::GetIntFromDictionary(&d, "f", -1), -1);    // not whole
    EXPECT_EQ(Global::GetIntFromDictionary(&d, "big", -1), -1);  // out of range
    // 1e12 is too large for a 32-bit int but fits a 64-bit integer, so the same entry succeeds
    // here.
    EXPECT_EQ(Global::GetLongFromDictionary(&d, "big", -1), 1000000000000LL);
    EXPECT_EQ(Global::GetFloatFromDictionary(&d, "f", 0), 2.5f);
    EXPECT_TRUE(Global::GetBoolFromDictionary(&d, "b", false));
    // The default is true on purpose: a reader that took "x" for false would be caught.
    EXPECT_TRUE(Global::GetBoolFromDictionary(&d, "bad", true));
    EXPECT_EQ(Global::GetStringFromDictionary(&d, "n", ""), "12");
    // A json null counts as missing, so the default is returned and not a text such as "null".
    EXPECT_EQ(Global::GetStringFromDictionary(&d, "nil", "dflt"), "dflt");
    EXPECT_EQ(Global::GetStringFromDictionary(nullptr, "n", "dflt"), "dflt");
    EXPECT_EQ(Global::GetListFromDictionary(&d, "list", {}), nlohmann::json::parse("[1,2]"));
    // An object isn't accepted as a list, even though it is a container too.
    EXPECT_EQ(Global::GetListFromDictionary(&d, "obj", nullptr), nullptr);
    EXPECT_EQ(Global::GetDictionaryFromDictionary(&d, "obj", {})["a"], 1);
    // The result is the MD5 digest of the text in lower-case hex, 32 characters long. It isn't
    // Base64, whatever the method's name says.
    EXPECT_EQ(Global::GetBase64Name("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(ConstTest, GamePlayingFollowsTheTimeScale) {
    test::TestEngine engine;
    EXPECT_TRUE(Const::isGamePlaying());
    Const::SetGamePlaying(false);
    // Pausing works through the global time scale: 0 stops whatever runs on scaled time, and
    // isGamePlaying reports false while it is stopped.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(Const::isGamePlaying());
    Const::SetGamePlaying(true);
    // Checks the length only, so a change of the key's content would pass here.
    EXPECT_EQ(Const::EncryptionKey().size(), 9u);
}

}  // namespace
}  // namespace cadence
