/*
 * Feeds ad revenue to RevenueHelper and checks three results: the events written to the stream
 * files, the running totals kept in preferences, and the table of daily thresholds per country.
 * The fixture supplies the date, the country and a local threshold server, so a test can change
 * each of them midway. The static ReportRevenue reaches the fixture's own helper and covers the
 * whole path of an impression, while the direct calls on revenue_ exercise one part alone. Stream
 * files and preferences accumulate during a test, so later checks see earlier reports as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Preferences.h"
#include "services/AnalyticHelper.h"
#include "services/RevenueHelper.h"
#include "tests/services/AnalyticsRig.h"
#include "tests/services/FileServer.h"

namespace cadence {
namespace {

// Has to equal the request path exactly, leading slash included, or FileServer answers 404.
constexpr const char* kRemotePath = "/android/public/Orvanta.json.txt";
// Two countries here against one in the served tables, so the size of the table shows which copy
// is in use.
constexpr const char* kShipped =
    R"({"US": [0.3, 0.2, 0.1, 0.05, 0.02], "BR": [0.1, 0.08, 0.06, 0.04, 0.02]})";

AdImpression Impression(double revenue) {
    return {.revenue = revenue,
            .networkName = "house",
            .adUnitIdentifier = "unit-7",
            .adFormat = "INTER",
            .placement = "result"};
}

class RevenueHelperTest : public ::testing::Test {
protected:
    // Tests read the streams right after reporting, so the backend must have left INIT before the
    // first of them runs.
    RevenueHelperTest() {
        backend_.Start([] { return true; });
        while (backend_.status() == AnalyticsBackend::Status::INIT)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Returns everything sent since the test began, not just what is new since the last call.
    std::vector<std::string> Reported() { return rig_.SentNames(AnalyticsStream::Reporting); }
    // Names of the daily percentile events so far.
    std::vector<std::string> TopEvents() {
        std::vector<std::string> top;
        for (const std::string& name : Reported()) {
            if (name.starts_with("AdLTV_OneDay_Top")) top.push_back(name);
        }
        return top;
    }
    Preferences& store() { return rig_.engine().preferences(); }
    // Polls the threshold request until it has been answered.
    void FinishRefresh() {
        // Gives up after about a second without failing; the caller's own checks then show that no
        // answer came. With no request active it returns at once.
        for (int i = 0; i < 500 && http_.active() > 0; ++i) {
            http_.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Declaration order matters from here on: analytics_ takes the rig's client and backend_,
    // fetcher_ takes http_ and the server's address, and revenue_ takes fetcher_, so each must be
    // constructed before its user.
    test::AnalyticsRig rig_{{{"LocalData/Orvanta.json", kShipped}}};
    AnalyticsBackend backend_;
    // Pairs of event name and token. An event listed here also goes to the Attribution stream,
    // where its token stands as the name.
    AnalyticHelper analytics_{rig_.client(), backend_,
                              AttributionTokens("ad_impression_value=p2ks9f,"
                                                "total_ads_revenue_001=a8dj4x,ad_revenue=k2vm8s")};
    test::FileServer server_;
    HttpExchange http_;
    HttpTextFetcher fetcher_{http_, server_.url()};
    CivilDate today_{2026, 12, 30};
    std::string country_ = "US";
    // The lambdas read today_ and country_ at each call, so assigning to those members takes
    // effect on the next report.
    RevenueHelper revenue_{fetcher_,
                           {.adPlatform = "cadence-house",
                            .today = [this] { return today_; },
                            .country = [this] { return country_; }}};
};

TEST_F(RevenueHelperTest, ImpressionIsReportedToBothServices) {
    RevenueHelper::ReportRevenue(Impression(0.002));
    const auto sent = rig_.Sent(AnalyticsStream::Reporting);
    // A lower bound, as only the first three names are checked; the attribution count below is
    // exact.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0]["name"], "ad_impression_inter");
    EXPECT_EQ(sent[1]["name"], "ad_impression_value");
    EXPECT_EQ(sent[2]["name"], "ad_impression");
    EXPECT_EQ(sent[0]["attributes"], (nlohmann::json{{"ad_platform", "cadence-house"},
                                                     {"ad_source", "house"},
                                                     {"ad_unit_name", "unit-7"},
                                                     {"ad_format", "INTER"},
                                                     {"value", 0.002},
                                                     {"currency", "USD"}}));
    const auto attribution = rig_.Sent(AnalyticsStream::Attribution);
    // Exactly three because 0.002 stays below the first revenue step, whose token would add a
    // fourth.
    ASSERT_EQ(attribution.size(), 3u);
    EXPECT_EQ(attribution[0]["name"], "p2ks9f");
    EXPECT_EQ(attribution[1]["name"], "ad_revenue");
    EXPECT_EQ(attribution[1]["attributes"]["source"], "cadence-house");
    EXPECT_EQ(attribution[1]["attributes"]["placement"], "result");
    EXPECT_EQ(attribution[2]["name"], "k2vm8s");
    EXPECT_EQ(attribution[2]["attributes"]["revenue"], 0.002);
}

// The total runs 0.004, 0.008, 0.012 and passes 0.01 on the third impression only. The event
// carries the whole 0.012, not the limit or the last impression.
TEST_F(RevenueHelperTest, FirstStepReportsOnceOnTheThirdSmallImpression) {
    for (int i = 0; i < 3; ++i) {
        RevenueHelper::ReportRevenue(Impression(0.004));
        const auto steps = rig_.Sent(AnalyticsStream::Reporting);
        std::vector<nlohmann::json> first;
        for (const auto& line : steps) {
            if (line["name"] == "Total_Ads_Revenue_001") first.push_back(line);
            EXPECT_NE(line["name"], "Total_Ads_Revenue_002");
        }
        ASSERT_EQ(first.size(), i == 2 ? 1u : 0u) << "impression " << i + 1;
        if (i == 2) {
            EXPECT_DOUBLE_EQ(first[0]["attributes"]["value"].get<double>(), 0.012);
            EXPECT_EQ(first[0]["attributes"]["currency"], "USD");
        }
    }
    // Each step has its own total, the first under a key without a number. Reporting clears only
    // that one; steps 002 and 005 keep their 0.012 and go on counting.
    EXPECT_EQ(store().GetString("Total_Ads_Revenue"), "0");
    EXPECT_DOUBLE_EQ(std::stod(store().GetString("Total_Ads_Revenue_002")), 0.012);
    EXPECT_DOUBLE_EQ(std::stod(store().GetString("Total_Ads_Revenue_005")), 0.012);
    const auto attribution = rig_.SentNames(AnalyticsStream::Attribution);
    EXPECT_EQ(std::count(attribution.begin(), attribution.end(), "a8dj4x"), 1);
}

TEST_F(RevenueHelperTest, StepsCompareWithSinglePrecisionConstants) {
    // 0.00999999998 is below 0.01 as a double but not below 0.01f (0.0099999998).
    revenue_.ReportTotalAdRevenue(1, 0.00999999998);
    // Compared as doubles, the amount would fall short: no event, and the total left in the store.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"Total_Ads_Revenue_001"}));
    EXPECT_EQ(store().GetString("Total_Ads_Revenue"), "0");
}

TEST_F(RevenueHelperTest, UnreadableAccumulatorCountsAsZeroAndIsLogged) {
    // A parser that stops at the comma would read 1 and store 1.01; the whole text has to be
    // rejected, leaving 0 + 0.01.
    store().SetString("Total_Ads_Revenue_003", "1,5");
    test::LogCapture log;
    revenue_.ReportTotalAdRevenue(3, 0.01);
    EXPECT_TRUE(log.Contains("Total_Ads_Revenue_003"));
    EXPECT_EQ(store().GetString("Total_Ads_Revenue_003"), "0.01");
    EXPECT_TRUE(Reported().empty());
}

// Start is not called, so the limits in force are not those of kShipped, under which the total of
// 0.09 would already pass 0.05 and report Top40. A call reports one threshold at most, so the jump
// to 0.39 is paid out over this and the next three calls.
TEST_F(RevenueHelperTest, UsThresholdsAreReportedOnePerImpressionFromFiftyToTenPercent) {
    const std::vector<std::pair<double, std::vector<std::string>>> steps = {
        {0.08, {"AdLTV_OneDay_Top50Percent"}},  // past 0.073
        {0.01, {}},                             // 0.09, still below 0.1
        {0.3, {"AdLTV_OneDay_Top40Percent"}},   // 0.39 is past every threshold: one report
        {0.001, {"AdLTV_OneDay_Top30Percent"}},
        {0.001, {"AdLTV_OneDay_Top20Percent"}},
        {0.001, {"AdLTV_OneDay_Top10Percent"}},
        {0.5, {}},
    };
    std::vector<std::string> expected;
    for (const auto& [revenue, reports] : steps) {
        revenue_.ReportAdsRevenueTop(revenue);
        expected.insert(expected.end(), reports.begin(), reports.end());
        EXPECT_EQ(TopEvents(), expected) << "after " << revenue;
    }
    // The index counts down from 4, one per report, and -1 means nothing is left for the day; that
    // is why the final 0.5 reports nothing.
    EXPECT_EQ(store().GetInt("UpRevenueIndex", 4), -1);
    const auto sent = rig_.Sent(AnalyticsStream::Reporting);
    // The second event carries the day's total, 0.08 + 0.01 + 0.3, rather than the 0.3 of its
    // impression.
    EXPECT_DOUBLE_EQ(sent[1]["attributes"]["value"].get<double>(), 0.39);
    EXPECT_EQ(sent[1]["attributes"]["currency"], "USD");
}

TEST_F(RevenueHelperTest, NewDayResetsTotalIndexAndDateBeforeAdding) {
    revenue_.ReportAdsRevenueTop(0.08);
    EXPECT_EQ(store().GetString("lastRevDate"), "12/30/2026");
    EXPECT_EQ(store().GetInt("UpRevenueIndex", 4), 3);

    today_ = {2026, 12, 31};
    revenue_.ReportAdsRevenueTop(0.05);
    // Neither 0.13, which would keep yesterday's total, nor 0, which would follow from resetting
    // after the addition.
    EXPECT_DOUBLE_EQ(revenue_.totalRevenue(), 0.05);
    EXPECT_EQ(store().GetInt("UpRevenueIndex", 4), 4);
    EXPECT_EQ(store().GetString("lastRevDate"), "12/31/2026");
    // Brings the new day to 0.08, past 0.073 again, so Top50 is reported a second time; without
    // the index reset it would not be.
    revenue_.ReportAdsRevenueTop(0.03);
    EXPECT_EQ(TopEvents(),
              (std::vector<std::string>{"AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top50Percent"}));
    // An earlier date (the clock set back) is not a new day.
    today_ = {2026, 12, 29};
    revenue_.ReportAdsRevenueTop(0.01);
    // The amount joins the running 0.08; treated as a new day, the total would be 0.01.
    EXPECT_DOUBLE_EQ(revenue_.totalRevenue(), 0.09);
}

// The daily total needs thresholds for the country, and there are none for FR. The revenue steps
// do not depend on the country, so 0.2 still reaches step 005.
TEST_F(RevenueHelperTest, UnknownCountryKeepsNoDailyTotalButStillReportsSteps) {
    country_ = "FR";
    RevenueHelper::ReportRevenue(Impression(0.2));
    EXPECT_DOUBLE_EQ(revenue_.totalRevenue(), 0);
    EXPECT_TRUE(TopEvents().empty());
    const auto names = Reported();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Total_Ads_Revenue_005"), 1);
}

TEST_F(RevenueHelperTest, ShippedThresholdsAreCachedThenReplacedByTheServersCopy) {
    const std::string remote = R"({"US": [0.5, 0.4, 0.3, 0.2, 0.1]})";
    server_.Serve(kRemotePath, 200, remote);
    revenue_.Start();
    // The request is still unanswered until it is polled, so these checks see the shipped table,
    // cached as its raw text.
    EXPECT_EQ(store().GetString("Orvanta_Json_Data"), kShipped);
    EXPECT_EQ(revenue_.revenueDic().size(), 2u);
    EXPECT_EQ(revenue_.revenueDic().at("BR")[0], 0.1);
    FinishRefresh();
    // The served table replaces the old one as a whole: BR is gone, not merged in.
    ASSERT_EQ(revenue_.revenueDic().size(), 1u);
    EXPECT_EQ(revenue_.revenueDic().at("US")[4], 0.1);
    EXPECT_EQ(store().GetString("Orvanta_Json_Data"), remote);
}

TEST_F(RevenueHelperTest, FailedRefreshKeepsTheThresholdsInUse) {
    // A cached copy takes precedence over the shipped file, so each Start below begins with VN
    // alone.
    store().SetString("Orvanta_Json_Data", R"({"VN": [0.9, 0.8, 0.7, 0.6, 0.5]})");
    const std::vector<std::pair<int, std::string>> answers = {
        {500, R"({"US": [0.5, 0.4, 0.3, 0.2, 0.1]})"},      // server error
        {200, "not json"},                                  // logged, changes nothing
        {200, "{}"},                                        // no country
        {200, R"({"us": [1, 2, 3, 4, 5], "DE": [1, 2]})"},  // no usable entry
    };
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(body);
        server_.Serve(kRemotePath, status, body);
        test::LogCapture log;
        revenue_.Start();
        FinishRefresh();
        ASSERT_EQ(revenue_.revenueDic().size(), 1u);
        // The size alone would not do, since wrongly accepting the body of the 500 answer would
        // also leave one country.
        EXPECT_EQ(revenue_.revenueDic().begin()->first, "VN");
        // Only text that fails to parse is logged; an error status or a table without a usable
        // entry is ignored silently.
        EXPECT_EQ(log.Contains("Error getting response"), body == "not json");
    }
    EXPECT_EQ(store().GetString("Orvanta_Json_Data"), R"({"VN": [0.9, 0.8, 0.7, 0.6, 0.5]})");
}

// True when the first date is later than the second, with the year weighed before the month and
// the month before the day. 30 November against 1 December is false although 30 is more than 1,
// and 1 January beats 31 December of the year before.
TEST(RevenueCalendarTest, IsNewerDayOnlyForALaterDate) {
    struct Case {
        CivilDate t0, t1;
        bool newer;
    };
    for (const Case& c : std::vector<Case>{{{2026, 12, 31}, {2026, 12, 30}, true},
                                           {{2027, 1, 1}, {2026, 12, 31}, true},
                                           {{2026, 12, 30}, {2026, 12, 30}, false},
                                           {{2026, 11, 30}, {2026, 12, 1}, false},
                                           {{2026, 1, 1}, {2000, 1, 1}, true}}) {
        EXPECT_EQ(RevenueHelper::IsNewerDay(c.t0, c.t1), c.newer)
            << c.t0.year << "-" << c.t0.month << "-" << c.t0.day;
    }
}

TEST(RevenueCalendarTest, CountryCodeComesFromTheLocaleOrNamesTheError) {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(RevenueHelper::GetISOCountryCode(), "US");
    // This locale names no country. The failure comes back as text in place of a code, so a caller
    // cannot take any non-empty result for a country.
    setenv("LC_ALL", "C", 1);
    EXPECT_TRUE(RevenueHelper::GetISOCountryCode().starts_with("Error "));
    // The environment belongs to the whole process, so the setting would otherwise carry over into
    // tests that run later.
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace cadence
