#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/ShortDate.h"
#include "platform/CurrentInstance.h"
#include "platform/AdImpression.h"
#include "services/TextFetcher.h"

namespace cadence {

// Turns every paid impression into revenue reports: the impression itself, five persisted
// accumulators that report in steps of 0.01 to 0.05 USD, and a per-day total that reports
// each time it passes the next per-country percentile threshold (top 50 % up to top 10 %).
// The thresholds come from the shipped "LocalData/Orvanta.json", replaced by the copy on the
// threshold server once it has been fetched.
class RevenueHelper : public CurrentInstance<RevenueHelper> {
public:
    using Thresholds = std::map<std::string, std::array<double, 5>, std::less<>>;
    struct Options {
        std::string adPlatform;  // mediation name in reports
        std::function<CivilDate()> today = ShortDate::Today;
        std::function<std::string()> country = GetISOCountryCode;
    };
    RevenueHelper(TextFetcher& fetcher, Options options);

    // Reads the cached or shipped thresholds and starts the refresh from the server.
    void Start();

    // Every report of one impression; nothing without an instance, and failures stay inside.
    static void ReportRevenue(const AdImpression& impression);
    void ReportAdImpressionRevenue(const AdImpression& impression);
    // Accumulator `step` (1..5) of step × 0.01 USD.
    void ReportTotalAdRevenue(int step, double revenue);
    void ReportAdsRevenueTop(double revenue);

    // The region of the device's locale ("US"), or "Error " and the reason.
    static std::string GetISOCountryCode();
    // True when t0 is a later calendar day than t1.
    static bool IsNewerDay(const CivilDate& t0, const CivilDate& t1);
    // The countries of a threshold file with five numbers each; nullopt and `error` set when
    // the text is not a JSON object.
    static std::optional<Thresholds> ParseThresholds(std::string_view text, std::string& error);

    const Thresholds& revenueDic() const { return revenueDic_; }
    double totalRevenue() const { return totalRevenue_; }

private:
    void OnRemoteThresholds(std::optional<std::string> text);

    TextFetcher& fetcher_;
    Options options_;
    Thresholds revenueDic_;
    double totalRevenue_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // outlives a late answer
};

}  // namespace cadence
