/*
 * Changes the player's balances in DataManager and reports most of those changes to Analytics,
 * hands scene and message requests to the platform, and reads typed values out of JSON. The JSON
 * getters all look up through Entry, so a missing dictionary, a missing key and a null entry end
 * alike in the default. Numeric getters go on through EntryNumber, which also accepts numbers
 * written as strings. The class keeps no state of its own.
 */
#include "data/Global.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "data/DataManager.h"
#include "data/EventName.h"
#include "data/GameUtility.h"
#include "platform/Analytics.h"
#include "platform/IndexedFormat.h"
#include "platform/Log.h"
#include "platform/MessageBus.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace cadence {
namespace {

void ReportGain(EventName event, int num, std::string_view way) {
    Analytics::Track(
        ToString(event),
        {{"way", way.empty() ? std::string("overReward") : std::string(way)}, {"num", num}});
}

// Unlike ReportGain, this sends way as given, even when it is empty; PayCost passes fixed names.
void ReportCost(EventName event, std::string_view way, int num) {
    Analytics::Track(ToString(event), {{"way", std::string(way)}, {"num", num}});
}

// A number read the lenient way tables and server files need: blanks around it, a sign,
// thousands separators, a decimal part and an exponent are all accepted.
std::optional<double> ParseNumber(std::string text) {
    // Commas are dropped wherever they stand and never act as a decimal point: "1,234.5" reads as
    // 1234.5 and "1,5" as 15.
    std::erase(text, ',');
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over first.
    if (*begin == '+') ++begin;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole trimmed text must be used up: "12abc" stops at "a" and counts as no number, not as
    // 12.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// The common lookup of the getters. The result points into dict, so it is valid only while dict
// lives and is not changed.
const nlohmann::json* Entry(const nlohmann::json* dict, std::string_view key) {
    if (!dict || !dict->is_object()) return nullptr;
    auto it = dict->find(std::string(key));
    if (it == dict->end() || it->is_null()) return nullptr;
    return &*it;
}

// Booleans, lists and objects give no number, so numeric getters fall back to their default for
// them.
std::optional<double> EntryNumber(const nlohmann::json* dict, std::string_view key) {
    const nlohmann::json* e = Entry(dict, key);
    if (!e) return std::nullopt;
    if (e->is_number()) return e->get<double>();
    if (e->is_string()) return ParseNumber(e->get<std::string>());
    return std::nullopt;
}

// Real JSON integers are range-checked as integers; other entries go through double and must be
// whole. For int, "1e3" gives 1000 and 7.0 gives 7, while 7.5 or 3000000000 gives the default.
template <class Int>
Int EntryInteger(const nlohmann::json* dict, std::string_view key, Int defaultValue) {
    const nlohmann::json* e = Entry(dict, key);
    // Kept apart from the double path because a double cannot hold every long long exactly: above
    // 2^53 neighbouring integers run together.
    if (e && e->is_number_integer()) {
        const auto v = e->get<long long>();
        if (v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max())
            return static_cast<Int>(v);
        return defaultValue;
    }
    const auto n = EntryNumber(dict, key);
    // trunc leaves whole numbers unchanged, so a difference means a fraction. The range test has
    // to come before the cast, since converting a double that does not fit the integer type is
    // undefined.
    if (!n || std::trunc(*n) != *n || *n < double(std::numeric_limits<Int>::min()) ||
        *n > double(std::numeric_limits<Int>::max()))
        return defaultValue;
    return static_cast<Int>(*n);
}

}  // namespace

// The balance is stored before the event goes out, so whatever reads it during the report sees the
// new count.
void Global::AddCoin(int num, std::string_view way) {
    DataManager::SetCoinCount(DataManager::CoinCount() + float(num));
    ReportGain(EventName::gain_coin, num, way);
}

void Global::AddSkin(int num, std::string_view way) {
    DataManager::SetSkinCount(DataManager::SkinCount() + float(num));
    ReportGain(EventName::gain_coin, num, way);
}

void Global::AddReward(int num, std::string_view way) {
    DataManager::SetRewardCount(DataManager::RewardCount() + float(num));
    ReportGain(EventName::gain_reward, num, way);
}

// Stars change without an event, both here and in PayCost.
void Global::AddStar(int num) {
    DataManager::SetStarCount(DataManager::StarCount() + float(num));
}

// Each paid case tests the balance before touching it, so a refusal leaves no change and no event.
// Paying exactly the whole balance succeeds: 50 coins cover a price of 50 and leave 0.
bool Global::PayCost(ECostType type, int num, bool /*isRecordCost*/) {
    switch (type) {
        case ECostType::Star:
            if (DataManager::StarCount() < float(num)) return false;
            DataManager::SetStarCount(DataManager::StarCount() - float(num));
            return true;
        case ECostType::Skin:
            if (DataManager::SkinCount() < float(num)) return false;
            DataManager::SetSkinCount(DataManager::SkinCount() - float(num));
            ReportCost(EventName::cost_skin, "shop", num);
            return true;
        case ECostType::Gem:
            if (DataManager::CoinCount() < float(num)) return false;
            DataManager::SetCoinCount(DataManager::CoinCount() - float(num));
            ReportCost(EventName::cost_coin, "unlockSong", num);
            return true;
        // There is no balance to take from, so these succeed whatever num is.
        case ECostType::Free:
        case ECostType::AdReward:
            return true;
    }
    // Reached only by a value outside the enumerators, for instance one cast from a number; it
    // counts as not paid.
    return false;
}

// Only a scene that is already loaded can become active, so an additive load must have made it
// available first. An unknown name is logged and the active scene stays as it was.
void Global::SetActiveScene(std::string_view name) {
    if (Scene* scene = World::Current().FindScene(name))
        World::Current().SetActiveScene(*scene);
    else
        Log::Error("SetActiveScene: no loaded scene " + std::string(name));
}

void Global::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single)
        SceneLoader::Current().LoadScene(name);
    else
        SceneLoader::Current().LoadSceneAdditive(name);
}

// A name with no loaded scene is ignored without a log entry, unlike in SetActiveScene.
void Global::UnloadScene(std::string_view name) {
    if (Scene* scene = World::Current().FindScene(name)) World::Current().UnloadScene(*scene);
}

void Global::SendMessage(std::string_view name, std::optional<bool> data) {
    MessageBus::Current().Send(name, data);
}

std::string Global::GetBase64Name(std::string_view text) {
    return GameUtility::GetBase64Name(text);
}

bool Global::IsArabic(std::string_view text) {
    // In UTF-8, U+0600..U+06FF are exactly the lead bytes D8..DB with one continuation byte,
    // and U+0800..U+08FF are E0 A0..A3 with one more; no decoding needed.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Checks the index first, so a text cut off in the middle of a character is never read past
    // its end.
    const auto continues = [&](std::size_t i) {
        return i < text.size() && (byte(i) & 0xC0) == 0x80;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // U+0627 is stored as D8 A7: D8 lies in the lead range and A7 has the top bits 10 of a
        // continuation byte, so it matches.
        if (byte(i) >= 0xD8 && byte(i) <= 0xDB && continues(i + 1)) return true;
        // For E0 the second byte decides the block: E0 A0 80 is U+0800 and matches, while E0 A4 80
        // is U+0900 and does not.
        if (byte(i) == 0xE0 && i + 1 < text.size() && byte(i + 1) >= 0xA0 && byte(i + 1) <= 0xA3 &&
            continues(i + 2))
            return true;
    }
    return false;
}

std::string Global::InvariantCultureToString(double value) {
    return FormatArgument(value);
}

// Every entry that is present and not null converts to something. An empty string is returned as
// it is, booleans become "True" or "False", and lists and objects become their JSON text.
std::string Global::GetStringFromDictionary(const nlohmann::json* dict, std::string_view key,
                                            std::string_view defaultValue) {
    const nlohmann::json* e = Entry(dict, key);
    if (!e) return std::string(defaultValue);
    if (e->is_string()) return e->get<std::string>();
    if (e->is_number()) return InvariantCultureToString(e->get<double>());
    if (e->is_boolean()) return e->get<bool>() ? "True" : "False";
    return e->dump();
}

// Accepts a JSON boolean or the words true and false in any case with blanks or tabs around them,
// so " TRUE " is true. Numbers are not converted: 1 gives the default.
bool Global::GetBoolFromDictionary(const nlohmann::json* dict, std::string_view key,
                                   bool defaultValue) {
    const nlohmann::json* e = Entry(dict, key);
    if (!e) return defaultValue;
    if (e->is_boolean()) return e->get<bool>();
    if (!e->is_string()) return defaultValue;
    std::string text = e->get<std::string>();
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // A text of blanks only has no first character to cut from; it becomes empty and ends in the
    // default.
    text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

int Global::GetIntFromDictionary(const nlohmann::json* dict, std::string_view key,
                                 int defaultValue) {
    return EntryInteger<int>(dict, key, defaultValue);
}

long long Global::GetLongFromDictionary(const nlohmann::json* dict, std::string_view key,
                                        long long defaultValue) {
    return EntryInteger<long long>(dict, key, defaultValue);
}

float Global::GetFloatFromDictionary(const nlohmann::json* dict, std::string_view key,
                                     float defaultValue) {
    const auto n = EntryNumber(dict, key);
    return n ? static_cast<float>(*n) : defaultValue;
}

double Global::GetDoubleFromDictionary(const nlohmann::json* dict, std::string_view key,
                                       double defaultValue) {
    return EntryNumber(dict, key).value_or(defaultValue);
}

// Returns a copy, so the result stays usable after dict is gone. A string that merely contains
// list text is not parsed and gives the default.
nlohmann::json Global::GetListFromDictionary(const nlohmann::json* dict, std::string_view key,
                                             const nlohmann::json& defaultValue) {
    const nlohmann::json* e = Entry(dict, key);
    return e && e->is_array() ? *e : defaultValue;
}

nlohmann::json Global::GetDictionaryFromDictionary(const nlohmann::json* dict, std::string_view key,
                                                   const nlohmann::json& defaultValue) {
    const nlohmann::json* e = Entry(dict, key);
    return e && e->is_object() ? *e : defaultValue;
}

}  // namespace cadence
