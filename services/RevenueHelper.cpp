/*
 * Turns each paid impression into analytics events and attribution calls. Start picks a
 * per-country threshold table from the profile or the packed resources, then asks the server for
 * one that replaces it on arrival. ReportRevenue takes an impression through the impression
 * events, the five accumulators and the day total, in that order. The accumulators, the threshold
 * index and the date are kept in Preferences and carry over between runs, while the day total
 * lives only in the instance and starts at 0.
 */
#include "services/RevenueHelper.h"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/GameDebug.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "services/AnalyticHelper.h"

namespace cadence {
namespace {

constexpr std::string_view kCachedThresholdsKey = "Orvanta_Json_Data";
constexpr std::string_view kShippedThresholds = "LocalData/Orvanta.json";
constexpr const char* kThresholdPath = "/android/public/Orvanta.json.txt";
constexpr std::string_view kIndexKey = "UpRevenueIndex";
constexpr std::string_view kDateKey = "lastRevDate";
// Index of the easiest threshold in a country's row. Reports walk from 4 down to 0 as the day's
// revenue grows.
constexpr int kLowestIndex = 4;

// Steps compared as the single-precision values the reports have always used
// (0.01f is 0.0099999998).
constexpr std::array<float, 5> kSteps = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f};
// The first key has no 001 suffix although its event does. Changing a key would abandon the sum
// already stored under it.
constexpr std::array<std::string_view, 5> kStepKeys = {
    "Total_Ads_Revenue", "Total_Ads_Revenue_002", "Total_Ads_Revenue_003", "Total_Ads_Revenue_004",
    "Total_Ads_Revenue_005"};
constexpr std::array<AttributionRole, 5> kStepRoles = {
    AttributionRole::total_ads_revenue_001, AttributionRole::total_ads_revenue_002,
    AttributionRole::total_ads_revenue_003, AttributionRole::total_ads_revenue_004,
    AttributionRole::total_ads_revenue_005};

// In use until Start finds a table that parses and names at least one country. Each row falls from
// index 0 to index 4.
const RevenueHelper::Thresholds kDefaultThresholds = {
    {"US", {0.305, 0.193, 0.136, 0.1, 0.073}},
    {"VN", {0.049, 0.03, 0.02, 0.015, 0.011}},
    {"RU", {0.053, 0.033, 0.023, 0.017, 0.012}},
};

Preferences& Store() {
    return Preferences::Current();
}

// Invariant decimal text that reads back as the same double.
std::string DecimalText(double value) {
    // The shortest round-trip text of a double stays well under 64 characters, so the conversion
    // cannot run out of room.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::optional<double> ParseDecimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "0.01x"; empty text fails through the error code.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

AnalyticParameters CurrencyAndValue(double value) {
    return {{"currency", std::string("USD")}, {"value", value}};
}

bool IsCountryCode(std::string_view key) {
    // isupper is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the casts.
    return key.size() == 2 && std::isupper(static_cast<unsigned char>(key[0])) &&
           std::isupper(static_cast<unsigned char>(key[1]));
}

}  // namespace

RevenueHelper::RevenueHelper(TextFetcher& fetcher, Options options)
    : fetcher_(fetcher), options_(std::move(options)), revenueDic_(kDefaultThresholds) {}

void RevenueHelper::Start() {
    std::string text = Store().GetString(kCachedThresholdsKey);
    // The shipped table is read only while nothing is cached, then copied to the profile, so later
    // starts take the cached text.
    if (text.empty() && Resources::HasCurrent()) {
        if (auto shipped = Resources::Current().LoadText(kShippedThresholds)) {
            text = std::move(*shipped);
            Store().SetString(kCachedThresholdsKey, text);
        }
    }
    std::string error;
    // Empty or malformed text gives nullopt, and an object without a usable country gives an empty
    // map; both leave the built-in table in place.
    if (auto parsed = ParseThresholds(text, error); parsed && !parsed->empty()) {
        revenueDic_ = std::move(*parsed);
    }
    // The answer can come after this helper is destroyed. The weak pointer expires together with
    // alive_, so the callback then leaves `this` untouched.
    std::weak_ptr<bool> alive = alive_;
    fetcher_.Fetch(kThresholdPath, [this, alive](std::optional<std::string> answer) {
        if (alive.lock()) OnRemoteThresholds(std::move(answer));
    });
}

void RevenueHelper::OnRemoteThresholds(std::optional<std::string> text) {
    if (!text) return;  // no network or a server error: the thresholds in use stay
    std::string error;
    std::optional<Thresholds> parsed = ParseThresholds(*text, error);
    if (!parsed) {
        GameDebug::LogError("Error getting response " + error);
        return;
    }
    if (parsed->empty()) return;
    revenueDic_ = std::move(*parsed);
    // Stored only after the text has yielded at least one country, so a broken answer never
    // replaces the cached copy.
    Store().SetString(kCachedThresholdsKey, *text);
}

std::optional<RevenueHelper::Thresholds> RevenueHelper::ParseThresholds(std::string_view text,
                                                                        std::string& error) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which is not an
    // object and so fails the next check.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = json.is_discarded() ? "the threshold file is not JSON"
                                    : "the threshold file is not a JSON object";
        return std::nullopt;
    }
    Thresholds thresholds;
    for (const auto& [country, values] : json.items()) {
        // An unusable entry is skipped on its own, so one bad country does not cost the others
        // their thresholds.
        if (!IsCountryCode(country) || !values.is_array() || values.size() != 5) continue;
        std::array<double, 5> row{};
        bool numbers = true;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Once false, this stays false, so get is never called on a non-number, where it would
            // throw, and a partly filled row is not added.
            numbers = numbers && values[i].is_number();
            if (numbers) row[i] = values[i].get<double>();
        }
        if (numbers) thresholds.emplace(country, row);
    }
    return thresholds;
}

void RevenueHelper::ReportRevenue(const AdImpression& impression) {
    if (!HasCurrent()) return;
    RevenueHelper& self = Current();
    // An exception from one report skips the reports after it, but the accumulator sums already
    // stored remain.
    try {
        self.ReportAdImpressionRevenue(impression);
        for (int step = 1; step <= 5; ++step)
            self.ReportTotalAdRevenue(step, impression.revenue);
        self.ReportAdsRevenueTop(impression.revenue);
        AnalyticHelper::TrackAdRevenue({.source = self.options_.adPlatform,
                                        .revenue = impression.revenue,
                                        .currency = "USD",
                                        .network = impression.networkName,
                                        .adUnit = impression.adUnitIdentifier,
                                        .placement = impression.placement});
        AnalyticHelper::TrackAttributionEvent(AttributionRole::ad_revenue, impression.revenue);
    } catch (const std::exception& e) {
        GameDebug::Exception(e);
    }
}

void RevenueHelper::ReportAdImpressionRevenue(const AdImpression& impression) {
    const AnalyticParameters parameters = {
        {"ad_platform", options_.adPlatform},
        {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitIdentifier},
        {"ad_format", impression.adFormat},
        {"value", impression.revenue},
        {"currency", std::string("USD")},
    };
    // Only the event name is lowercased: "BANNER" gives ad_impression_banner, while the ad_format
    // parameter keeps its spelling.
    std::string format = impression.adFormat;
    for (char& c : format)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    AnalyticHelper::TrackEvent("ad_impression_" + format, parameters);
    AnalyticHelper::TrackEvent("ad_impression_value", parameters);
    AnalyticHelper::TrackEvent(ToString(EventDataType::ad_impression), parameters);
    AnalyticHelper::TrackAttributionEvent(AttributionRole::ad_impression_value);
}

void RevenueHelper::ReportTotalAdRevenue(int step, double revenue) {
    if (step < 1 || step > 5) return;
    const std::size_t index = static_cast<std::size_t>(step - 1);
    const std::string_view key = kStepKeys[index];
    const std::string stored = Store().GetString(key, "0");
    std::optional<double> total = ParseDecimal(stored);
    if (!total) {
        Log::Error("revenue accumulator \"" + std::string(key) + "\" holds \"" + stored +
                   "\", not a number; counting it as 0");
        total = 0;
    }
    *total += revenue;
    // Saved before the comparison, so revenue below the step is kept for the next impression.
    Store().SetString(key, DecimalText(*total));
    // For step 1, a stored 0.006 plus 0.005 makes 0.011, which reports 0.011 and resets the sum to
    // 0; the excess over the step is not carried on.
    if (*total < static_cast<double>(kSteps[index])) return;
    AnalyticHelper::TrackEvent("Total_Ads_Revenue_00" + std::to_string(step),
                               CurrencyAndValue(*total));
    AnalyticHelper::TrackAttributionEvent(kStepRoles[index]);
    Store().SetString(key, "0");
}

void RevenueHelper::ReportAdsRevenueTop(double revenue) {
    // Without a row for the country, no day total is kept. The error text of GetISOCountryCode
    // ends here too, as table keys are two capital letters.
    const auto entry = revenueDic_.find(options_.country());
    if (entry == revenueDic_.end()) return;
    const CivilDate today = options_.today();
    const std::optional<CivilDate> last =
        ShortDate::Parse(Store().GetString(kDateKey, ShortDate::Format({2000, 1, 1})));
    // An unreadable stored date counts as a new day. A clock set back does not, so the running
    // total and index stay.
    if (!last || IsNewerDay(today, *last)) {
        totalRevenue_ = 0;
        Store().SetInt(kIndexKey, kLowestIndex);
        Store().SetString(kDateKey, ShortDate::Format(today));
    }
    totalRevenue_ += revenue;
    int index = Store().GetInt(kIndexKey, kLowestIndex);
    // The index drops to -1 after the 10 % report, which ends these reports until the next day
    // resets it.
    if (index < 0) return;
    index = std::min(index, kLowestIndex);  // a hand-edited profile
    // At most one threshold is reported per impression. For US, a first revenue of 0.2 passes
    // 0.073 and reports Top50Percent; the 0.1 threshold is reported by the next impression,
    // however small.
    if (totalRevenue_ <= entry->second[static_cast<std::size_t>(index)]) return;
    const int percent = index * 10 + 10;
    AnalyticHelper::TrackEvent("AdLTV_OneDay_Top" + std::to_string(percent) + "Percent",
                               CurrencyAndValue(totalRevenue_));
    Store().SetInt(kIndexKey, index - 1);
}

std::string RevenueHelper::GetISOCountryCode() {
    if (auto country = Device::CountryCode()) return *country;
    return "Error the locale names no country";
}

bool RevenueHelper::IsNewerDay(const CivilDate& t0, const CivilDate& t1) {
    // Packs the date into one number, 7 March 2024 into 20240307, so comparing numbers compares
    // calendar days.
    const auto key = [](const CivilDate& d) { return (d.year * 100 + d.month) * 100 + d.day; };
    return key(t0) > key(t1);
}

}  // namespace cadence
