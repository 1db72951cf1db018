#pragma once

#include <string_view>

namespace cadence {

// The placement of an advertisement request. Values are fixed: analytics report them as
// numbers, and only a few are requested (revive, overpage, UnlockSong, UnlockSkin, ...).
enum class AdType {
    Revive,
    FreeDiamonds,
    FreeEnergy,
    UnlockSong,
    UnlockSong_Settlement,
    UnlockSong_Player,
    UnlockSong_Search,
    DoubleDiamond,
    DailyDoubleDiamond,
    Continue,
    NextSong,
    OpenChest,
    InterGameover,
    InterSetting,
    InterRevive,
    InterRevive2,
    UnlockSkin,
    UnlockBlock,
    UnlockScene,
    BackEndGame,
    Hearts,
    SkinTry,
    PlayTry,
    RoundReward,
    UnlockEquip,
    TryPlayGame,
    ShowInts,
    RewardGetAll,
    FreeReviveCoin,
    DailyTaskOverVideo,
    DailyTaskVideo,
    DoubleReward,
    OpenAd,
    welcomwndclose,
    click_overpage_return,
    mainTab,
    free,
    ad,
    coin,
    DayRewardCoin,
    revive,
    overpage,
    None,
};

// The value's name ("revive", "overpage"), as the analytics "type" text.
std::string_view ToString(AdType type);

}  // namespace cadence
