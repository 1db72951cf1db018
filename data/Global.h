#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "data/ECostType.h"

namespace cadence {

// Currency operations and small helpers shared by the whole game.
class Global {
public:
    // Add num (negative to spend) and report gain_coin / gain_reward with "way" (or
    // "overReward" when way is empty) and "num". Skins report gain_coin too.
    static void AddCoin(int num, std::string_view way);
    static void AddSkin(int num, std::string_view way);
    static void AddReward(int num, std::string_view way);
    static void AddStar(int num);
    // Takes num from the currency of `type` when there is enough; false changes nothing.
    // Free and AdReward always succeed. isRecordCost has no effect.
    static bool PayCost(ECostType type, int num, bool isRecordCost = false);

    enum class LoadSceneMode { Single, Additive };
    static void SetActiveScene(std::string_view name);
    static void LoadScene(std::string_view name, LoadSceneMode mode);
    static void UnloadScene(std::string_view name);
    static void SendMessage(std::string_view name, std::optional<bool> data = std::nullopt);

    static std::string GetBase64Name(std::string_view text);
    // True when the UTF-8 text holds a character of the Arabic blocks (U+0600..U+06FF or
    // U+0800..U+08FF).
    static bool IsArabic(std::string_view text);
    static std::string InvariantCultureToString(double value);

    // An entry of a JSON object converted to the wanted type, or the default when the
    // dictionary or key is missing, the entry is null or does not convert.
    static std::string GetStringFromDictionary(const nlohmann::json* dict, std::string_view key,
                                               std::string_view defaultValue);
    static bool GetBoolFromDictionary(const nlohmann::json* dict, std::string_view key,
                                      bool defaultValue);
    static int GetIntFromDictionary(const nlohmann::json* dict, std::string_view key,
                                    int defaultValue);
    static long long GetLongFromDictionary(const nlohmann::json* dict, std::string_view key,
                                           long long defaultValue);
    static float GetFloatFromDictionary(const nlohmann::json* dict, std::string_view key,
                                        float defaultValue);
    static double GetDoubleFromDictionary(const nlohmann::json* dict, std::string_view key,
                                          double defaultValue);
    // Only when the entry is exactly a list (array) / a dictionary (object).
    static nlohmann::json GetListFromDictionary(const nlohmann::json* dict, std::string_view key,
                                                const nlohmann::json& defaultValue);
    static nlohmann::json GetDictionaryFromDictionary(const nlohmann::json* dict,
                                                      std::string_view key,
                                                      const nlohmann::json& defaultValue);
};

}  // namespace cadence
