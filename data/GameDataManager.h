#pragma once

#include <string>

namespace cadence {

// Analytics bookkeeping kept in the profile.
class GameDataManager {
public:
    static std::string CountryCode();
    static void SetCountryCode(const std::string& code);
    // Short date of the first round; reading it before it exists stores today.
    static std::string UserFirstGamePlayedDate();
    static int UserRetentionDay();
    static void SetUserRetentionDay(int days);
    static int UserAdiShowCount();
    static void SetUserAdiShowCount(int count);
    static int UserAdvShowCount();
    static void SetUserAdvShowCount(int count);
    // Application version + "_A"/"_B" (drawn once), or "_X" once the version has changed.
    static std::string ABTestName();
    static int SystemMemorySize();
    // Stores the days since the first round when they exceed the last stored number.
    static void UpdateLastGamePlayed();
};

}  // namespace cadence
