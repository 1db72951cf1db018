#pragma once

#include <string>
#include <string_view>

namespace cadence {

// Constants and message names shared across the game.
struct Const {
    static constexpr std::string_view ChangeLanguages = "ChangeLanguages";
    static constexpr std::string_view UpdateRewardCoin = "UpdateRewardCoin";
    static constexpr std::string_view ResTables = "Tables";
    static constexpr int Vibrate_Time_Fierce = 35;
    static constexpr std::string_view btnSound = "btnClick";
    static constexpr std::string_view coin = "coin";
    static constexpr std::string_view star = "star";
    static constexpr std::string_view AssetDirname = "StreamingAssets";
    static constexpr std::string_view RES_GROUP_RES = "resources";
    static constexpr std::string_view RES_GROUP1 = "music";
    static constexpr int WaitForTime = 10;
    static constexpr int StartTimer = 1;
    static constexpr int UI_Fade_Time = 1;
    static constexpr bool isNewTest = true;
    static constexpr bool isNewtest123 = false;
    static constexpr std::string_view buildold = "buildold_1.2.6";

    // The table key, a build setting; never log or show it.
    static std::string EncryptionKey();
    // "_" + the application version without its dots ("_010" for 0.1.0).
    static std::string RES_VER();
    static std::string RES_GROUP_CONFIG() { return "config" + RES_VER(); }

    // Whether the game runs: the global time scale is 1. Setting it freezes or resumes time.
    static bool isGamePlaying();
    static void SetGamePlaying(bool playing);
};

}  // namespace cadence
