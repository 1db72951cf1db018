/*
 * Turns a placement into its text for analytics and for the mediation service.
 */
#include "services/AdType.h"

#include <array>

namespace cadence {
namespace {

// Indexed by the enum's number, so the order must follow AdType: Revive is 0, UnlockSkin is 16 and
// revive, a separate value, is 40.
constexpr std::array<std::string_view, 43> kNames = {
    "Revive",
    "FreeDiamonds",
    "FreeEnergy",
    "UnlockSong",
    "UnlockSong_Settlement",
    "UnlockSong_Player",
    "UnlockSong_Search",
    "DoubleDiamond",
    "DailyDoubleDiamond",
    "Continue",
    "NextSong",
    "OpenChest",
    "InterGameover",
    "InterSetting",
    "InterRevive",
    "InterRevive2",
    "UnlockSkin",
    "UnlockBlock",
    "UnlockScene",
    "BackEndGame",
    "Hearts",
    "SkinTry",
    "PlayTry",
    "RoundReward",
    "UnlockEquip",
    "TryPlayGame",
    "ShowInts",
    "RewardGetAll",
    "FreeReviveCoin",
    "DailyTaskOverVideo",
    "DailyTaskVideo",
    "DoubleReward",
    "OpenAd",
    "welcomwndclose",
    "click_overpage_return",
    "mainTab",
    "free",
    "ad",
    "coin",
    "DayRewardCoin",
    "revive",
    "overpage",
    "None",
};

}  // namespace

std::string_view ToString(AdType type) {
    // A negative value becomes a huge index in this cast, so the single bound check below covers
    // both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("None");
}

}  // namespace cadence
