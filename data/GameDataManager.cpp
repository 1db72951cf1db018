/*
 * Keeps small analytics values in Preferences under fixed keys, so they outlast the object-free
 * calls that read and write them. Two getters also write: the first-played date and the test name
 * are created when first read. UpdateLastGamePlayed combines that date with the stored retention
 * day.
 */
#include "data/GameDataManager.h"

#include <random>

#include "data/ShortDate.h"
#include "platform/AppInfo.h"
#include "platform/Device.h"
#include "platform/GameDebug.h"
#include "platform/Preferences.h"

namespace cadence {
std::string GameDataManager::CountryCode() {
    return Preferences::Current().GetString("countryCode");
}
void GameDataManager::SetCountryCode(const std::string& c) {
    Preferences::Current().SetString("countryCode", c);
}

std::string GameDataManager::UserFirstGamePlayedDate() {
    if (!Preferences::Current().HasKey("UserFirstGamePlayedDate"))
        Preferences::Current().SetString("UserFirstGamePlayedDate",
                                         ShortDate::Format(ShortDate::Today()));
    return Preferences::Current().GetString("UserFirstGamePlayedDate");
}

int GameDataManager::UserRetentionDay() {
    return Preferences::Current().GetInt("LastRetentionSendDay", 0);
}
void GameDataManager::SetUserRetentionDay(int d) {
    Preferences::Current().SetInt("LastRetentionSendDay", d);
}
int GameDataManager::UserAdiShowCount() {
    return Preferences::Current().GetInt("UserAdiShowCount", 0);
}
void GameDataManager::SetUserAdiShowCount(int n) {
    Preferences::Current().SetInt("UserAdiShowCount", n);
}
int GameDataManager::UserAdvShowCount() {
    return Preferences::Current().GetInt("UserAdvShowCount", 0);
}
void GameDataManager::SetUserAdvShowCount(int n) {
    Preferences::Current().SetInt("UserAdvShowCount", n);
}

// A stored name holding the current version is returned unchanged, which keeps a player in one
// group. With "1.4_A" stored, version 1.4 gives "1.4_A" again, while version 1.5 stores and
// returns "1.5_X".
std::string GameDataManager::ABTestName() {
    const std::string stored = Preferences::Current().GetString("ab_test_name");
    const std::string version = AppInfo::Version();
    if (!stored.empty() && stored.find(version) != std::string::npos) return stored;
    std::string suffix = "_X";
    if (stored.empty()) {
        // Drawn only when no name is stored. The range includes both ends, so 0 to 50 give "_A"
        // (51 in 100) and 51 to 99 give "_B" (49 in 100).
        static std::mt19937 draw{std::random_device{}()};
        suffix = std::uniform_int_distribution<int>(0, 99)(draw) > 50 ? "_B" : "_A";
    }
    const std::string name = version + suffix;
    Preferences::Current().SetString("ab_test_name", name);
    return name;
}

int GameDataManager::SystemMemorySize() {
    return Device::SystemMemoryMegabytes();
}

// On a new profile the date read here is today's, so days is 0 and nothing is stored.
void GameDataManager::UpdateLastGamePlayed() {
    const auto first = ShortDate::Parse(UserFirstGamePlayedDate());
    if (!first) return;
    const int days = ShortDate::DaysBetween(*first, ShortDate::Today());
    // With 1 stored and 3 days passed, 3 is stored; a second call that day finds 3 > 3 false and
    // does nothing.
    if (days > UserRetentionDay()) {
        SetUserRetentionDay(days);
        GameDebug::Log("[Event] UpdateLastGamePlayed");
    }
}

}  // namespace cadence
