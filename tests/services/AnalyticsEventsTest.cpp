/*
 * Checks what leaves the analytics helpers on each of the rig's three streams: product, reporting
 * and attribution. Product events raised before Start are queued and sent after the start events,
 * while reporting events are dropped until the backend's check has passed. The helpers are reached
 * through static calls, so a test must have built one before it tracks anything. The rest covers
 * crash detection through a stored flag, output modes, excluded countries, token parsing, event
 * names and the tracking permission result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "platform/Preferences.h"
#include "services/ATTManager.h"
#include "services/AnalyticDataHelper.h"
#include "services/AnalyticHelper.h"
#include "services/AttributionStartup.h"
#include "services/AttributionTokens.h"
#include "tests/services/AnalyticsRig.h"

namespace cadence {
namespace {

using test::AnalyticsRig;

// Polls until the check has a result. After five seconds it gives up without a verdict, so a stuck
// check shows up in the caller's status assertion rather than as a hang.
void WaitUntilSettled(const AnalyticsBackend& backend) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend.status() == AnalyticsBackend::Status::INIT &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Keeps whole lines in the order sent, so callers can still look at both name and attributes.
std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& lines,
                                  const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& line : lines) {
        if (line["name"] == name) found.push_back(line);
    }
    return found;
}

class ProductAnalyticsTest : public ::testing::Test {
protected:
    // A country whose events are sent. The helper is built but not started, so each test decides
    // what happens before Start.
    ProductAnalyticsTest() { GameDataManager::SetCountryCode("US"); }
    AnalyticsRig rig_;
    AnalyticDataHelper helper_{rig_.client(), {}};
};

TEST_F(ProductAnalyticsTest, EventRaisedBeforeStartArrivesAfterItWithItsProperties) {
    AnalyticDataHelper::Track(EventName::enter_ingame,
                              {{"song_name", "3Neon Avenue"}, {"ingame_type", 2}});
    EXPECT_TRUE(rig_.Sent(AnalyticsStream::Product).empty());
    // Not started yet, so the event waits in the helper's queue.
    ASSERT_EQ(helper_.reportDatas().size(), 1u);

    helper_.Start();
    AnalyticDataHelper::Track("nu_guide_over");
    const auto sent = rig_.Sent(AnalyticsStream::Product);
    std::vector<std::string> names;
    for (const auto& line : sent)
        names.push_back(line["name"]);
    // The start sends its own five events first, and only then the queued one, followed by what is
    // tracked later. That puts the replayed event at index 5 and the three user properties at 2, 3
    // and 4.
    EXPECT_EQ(names, (std::vector<std::string>{"app_start", "app_install", "user_set", "user_set",
                                               "user_set", "enter_ingame", "nu_guide_over"}));
    EXPECT_TRUE(helper_.reportDatas().empty());

    const nlohmann::json& replayed = sent[5]["attributes"];
    EXPECT_EQ(replayed["song_name"], "3Neon Avenue");
    // The number is still a number after the wait in the queue, not text.
    EXPECT_EQ(replayed["ingame_type"], 2);
    // The super properties ride along with every event.
    EXPECT_EQ(replayed["abTest"], GameDataManager::ABTestName());
    EXPECT_EQ(replayed["lt"], GameDataManager::UserRetentionDay());
    EXPECT_TRUE(replayed.contains("memoryRam"));
    EXPECT_TRUE(sent[2]["attributes"].contains("user_lt"));
    EXPECT_TRUE(sent[3]["attributes"].contains("user_ab"));
    EXPECT_TRUE(sent[4]["attributes"].contains("user_ram"));
}

// The session flag is written through while the game runs, so a killed or crashed process
// leaves it set, and the next start reports the crash before its own start.
TEST_F(ProductAnalyticsTest, RunThatNeverEndedCleanlyIsReportedAsACrashAtTheNextStart) {
    helper_.Start();
    // The flag is 1 from Start to End. Whatever ends the process without End leaves the 1 behind
    // for the next start to find.
    EXPECT_EQ(Preferences::Current().GetInt("AnalyticsSessionOpen"), 1);
    helper_.End();
    EXPECT_EQ(Preferences::Current().GetInt("AnalyticsSessionOpen"), 0);
    EXPECT_TRUE(Named(rig_.Sent(AnalyticsStream::Product), "app_crash").empty());
}

TEST(ProductAnalyticsCrashTest, FlagLeftByAKilledRunSendsOneCrashEvent) {
    AnalyticsRig rig;
    GameDataManager::SetCountryCode("US");
    // Must be stored before Start, which reads the flag and then sets it for its own run.
    Preferences::Current().SetInt("AnalyticsSessionOpen", 1);  // what the killed run left
    {
        // Leaving this scope closes the session although End is not called, so the second helper
        // finds a clean flag. Were the flag left set, two crash events would be counted.
        AnalyticDataHelper helper(rig.client(), {});
        helper.Start();
    }
    AnalyticDataHelper again(rig.client(), {});
    again.Start();
    const auto sent = rig.Sent(AnalyticsStream::Product);
    const auto crashes = Named(sent, "app_crash");
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0]["attributes"]["reason"], "unclean_shutdown");
    // The crash belongs to the run before, so it is sent ahead of this run's app_start.
    EXPECT_EQ(sent[0]["name"], "app_crash");
}

TEST(ProductAnalyticsModeTest, DebugLogsEveryEventAndDebugOnlySendsNone) {
    struct Case {
        const char* mode;
        bool logged;
        bool sent;
    };
    // The three modes cover logging and sending separately: "debug" does both, and "debug_only"
    // replaces sending with the log.
    for (const Case& c : {Case{"normal", false, true}, Case{"debug", true, true},
                          Case{"debug_only", true, false}}) {
        SCOPED_TRACE(c.mode);
        AnalyticsRig rig;
        GameDataManager::SetCountryCode("US");
        // A new capture for each mode, so lines logged by the previous one cannot satisfy the
        // check.
        test::LogCapture log;
        AnalyticDataHelper helper(rig.client(), {.mode = AnalyticDataHelper::ParseMode(c.mode)});
        helper.Start();
        AnalyticDataHelper::Track(EventName::click_more, {{"from", "list"}});
        EXPECT_EQ(Named(rig.Sent(AnalyticsStream::Product), "click_more").size(), c.sent ? 1u : 0u);
        EXPECT_EQ(log.Contains("click_more {\"from\":\"list\"}"), c.logged);
    }
    test::LogCapture log;
    // An unknown mode falls back to Normal, which still sends, and the log says so.
    EXPECT_EQ(AnalyticDataHelper::ParseMode("loud"), AnalyticDataHelper::Mode::Normal);
    EXPECT_TRUE(log.Contains("unknown product analytics mode"));
}

TEST(AttributionStartupTest, ProductStartBuildsTheObjectThatOpensTheSessionOnce) {
    AnalyticsRig rig;
    GameDataManager::SetCountryCode("US");
    AnalyticsBackend backend;
    // An empty token list is enough here: the session is opened without a role token.
    AnalyticHelper attribution(rig.client(), backend, AttributionTokens(""));
    AnalyticDataHelper helper(rig.client(), {});
    helper.Start();
    // Several frames show that the session is opened once and not on each frame.
    for (int frame = 0; frame < 3; ++frame)
        rig.engine().RunFrame(1.0f / 60.0f);
    const auto sessions = Named(rig.Sent(AnalyticsStream::Attribution), "session");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["attributes"]["environment"], "sandbox");  // the template's setting
    EXPECT_NE(rig.engine().world().FindObjectOfType<AttributionStartup>(), nullptr);
}

TEST(ProductAnalyticsExclusionTest, ExcludedCountrySendsNoEventButSetsUserProperties) {
    for (const char* country : {"PK", "IN", "DZ"}) {
        SCOPED_TRACE(country);
        AnalyticsRig rig;
        GameDataManager::SetCountryCode(country);
        AnalyticDataHelper helper(rig.client(), {});
        // Tracked before the start, to show that the queue does not carry an event past the
        // exclusion.
        AnalyticDataHelper::Track(EventName::click_revive, {{"song_name", "1Pixel"}});
        helper.Start();
        AnalyticDataHelper::Track(EventName::gain_coin, {{"way", "result"}, {"num", 10}});
        AnalyticDataHelper::UserSet(EventName::advCount, 4);
        const auto sent = rig.Sent(AnalyticsStream::Product);
        // Three user properties from the start plus the one set above make four. The start's own
        // app_start and app_install are held back with the tracked events, and advCount comes
        // last, at index 3.
        ASSERT_EQ(sent.size(), 4u);
        for (const auto& line : sent)
            EXPECT_EQ(line["name"], "user_set");
        EXPECT_EQ(sent[3]["attributes"]["advCount"], 4);
    }
}

TEST_F(ProductAnalyticsTest, ProfileCountryIsFilledFromTheDeviceOnce) {
    // An empty country makes the start look at the device's locale; "ur_PK.UTF-8" yields "PK".
    GameDataManager::SetCountryCode("");
    setenv("LC_ALL", "ur_PK.UTF-8", 1);
    helper_.Start();
    // The environment belongs to the whole process, so the locale is removed once the start has
    // read it.
    unsetenv("LC_ALL");
    EXPECT_EQ(GameDataManager::CountryCode(), "PK");
    AnalyticDataHelper::Track(EventName::claim_event, {{"eventtype", 1}});
    // The country filled in during the start already counts for the exclusion.
    EXPECT_TRUE(Named(rig_.Sent(AnalyticsStream::Product), "claim_event").empty());
}

class ReportingTest : public ::testing::Test {
protected:
    // Runs the backend's check with a passing result and waits for it. A failed assertion here
    // ends this function but not the calling test, which goes on with a backend that is not ready.
    void Ready() {
        backend_.Start([] { return true; });
        WaitUntilSettled(backend_);
        ASSERT_EQ(backend_.status(), AnalyticsBackend::Status::READY);
    }
    AnalyticsRig rig_;
    AnalyticsBackend backend_;
    // Declared last because it uses the rig's client and the backend. Two roles have tokens; the
    // others have none.
    AnalyticHelper helper_{rig_.client(), backend_,
                           AttributionTokens("ad_impression=h5wn1d,click_use=y5gk1t")};
};

TEST_F(ReportingTest, ParametersKeepDoubleAndWideIntegerTypesAndSendTheRestAsText) {
    Ready();
    AnalyticHelper::TrackEvent("typed", AnalyticParameters{
                                            {"int", 3},
                                            {"double", 0.5},
                                            {"wide", std::int64_t{9000000000}},
                                            {"flag", true},
                                            {"single", 0.25f},
                                            {"text", std::string("x")},
                                        });
    const auto sent = rig_.Sent(AnalyticsStream::Reporting);
    ASSERT_EQ(sent.size(), 1u);
    const nlohmann::json& a = sent[0]["attributes"];
    EXPECT_EQ(a["int"], "3");
    EXPECT_TRUE(a["double"].is_number_float());
    EXPECT_EQ(a["double"], 0.5);
    EXPECT_TRUE(a["wide"].is_number_integer());
    EXPECT_EQ(a["wide"], 9000000000);
    // Booleans are written with a capital letter. The float 0.25 is exact in binary, so its text
    // has no rounding digits.
    EXPECT_EQ(a["flag"], "True");
    EXPECT_EQ(a["single"], "0.25");
    EXPECT_EQ(a["text"], "x");
}

TEST_F(ReportingTest, EventsBeforeReadyAreNeitherSentNorKept) {
    AnalyticHelper::TrackEvent("early", AnalyticParameters{{"n", 1}});
    AnalyticHelper::TrackEvent("bare");
    EXPECT_TRUE(rig_.Sent(AnalyticsStream::Reporting).empty());
    Ready();
    AnalyticHelper::TrackEvent("bare");
    const auto sent = rig_.Sent(AnalyticsStream::Reporting);
    // "bare" was raised both before and after the backend was ready, and only the later one is
    // here: unlike product events, these are not queued.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["name"], "bare");
    EXPECT_TRUE(sent[0]["attributes"].empty());
}

TEST_F(ReportingTest, FailedCheckSendsNothingAndStatusIsWrittenOnce) {
    backend_.Start([] { return false; });
    WaitUntilSettled(backend_);
    EXPECT_EQ(backend_.status(), AnalyticsBackend::Status::FAILED);
    // The first result is final: a second start with a passing check does not revive a failed
    // backend.
    backend_.Start([] { return true; });
    EXPECT_EQ(backend_.status(), AnalyticsBackend::Status::FAILED);
    // The capture begins after the check has settled, so the single error counted comes from the
    // two updates: the first writes the status and the second stays silent.
    test::LogCapture log;
    backend_.Update();
    backend_.Update();
    EXPECT_EQ(log.errors().size(), 1u);
    AnalyticHelper::TrackEvent(EventDataType::game_start, {});
    EXPECT_TRUE(rig_.Sent(AnalyticsStream::Reporting).empty());
}

TEST_F(ReportingTest, DataEventsCarryUseTypeAndLowerCasePageWhenPaged) {
    Ready();
    helper_.currentLocation = "MainPage";
    AnalyticHelper::TrackEvent(EventDataType::page_main, {}, true);
    AnalyticHelper::TrackEvent(EventDataType::adi_show, {{"k", 1}}, false);
    const auto sent = rig_.Sent(AnalyticsStream::Reporting);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "page_main");
    // "u" is added to both events. "p" comes from currentLocation in lower case, and only when the
    // last argument asks for the page.
    EXPECT_EQ(sent[0]["attributes"], (nlohmann::json{{"u", "0"}, {"p", "mainpage"}}));
    EXPECT_EQ(sent[1]["name"], "adi_show");
    EXPECT_EQ(sent[1]["attributes"], (nlohmann::json{{"k", "1"}, {"u", "0"}}));
}

TEST_F(ReportingTest, AttributionEventsGoUnderTheirTokens) {
    // Ready is not called here: attribution events do not wait for the backend's check.
    AnalyticHelper::TrackAttributionEvent(AttributionRole::ad_impression);
    AnalyticHelper::TrackAttributionEvent(AttributionRole::click_use, 0.02);
    AnalyticHelper::TrackAttributionEvent(AttributionRole::day2_open);  // no token: not sent
    const auto sent = rig_.Sent(AnalyticsStream::Attribution);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "h5wn1d");
    EXPECT_EQ(sent[1]["name"], "y5gk1t");
    // Passing an amount adds the revenue, kept as a number, together with its currency.
    EXPECT_EQ(sent[1]["attributes"], (nlohmann::json{{"revenue", 0.02}, {"currency", "USD"}}));
}

TEST(AttributionTokensTest, BadPairsAreLoggedAndLeftOut) {
    test::LogCapture log;
    // One good pair and four bad ones: a token of five characters instead of six, an unknown role,
    // a pair with both sides empty, and a role with no equals sign. Each bad one logs an error,
    // and its role is left with an empty token.
    const AttributionTokens tokens("ad_revenue=k2vm8s,click_use=short,nobody=abcdef,=,day2_open");
    EXPECT_EQ(tokens.Token(AttributionRole::ad_revenue), "k2vm8s");
    EXPECT_EQ(tokens.Token(AttributionRole::click_use), "");
    EXPECT_EQ(tokens.Token(AttributionRole::day2_open), "");
    EXPECT_EQ(log.errors().size(), 4u);
    // The shipped settings give every role a token.
    const AttributionTokens shipped = AttributionTokens::FromBuildSettings();
    for (int i = 0; i < kAttributionRoleCount; ++i)
        EXPECT_EQ(shipped.Token(static_cast<AttributionRole>(i)).size(), 6u) << i;
}

TEST(EventNamesTest, EveryValueHasItsOwnName) {
    std::set<std::string_view> names;
    // A set drops duplicates, so the 64 names prove that the values 0 to 63 all differ. The loop
    // ends at the named last value; one added after it would go unchecked until the bound and the
    // count are changed. The same goes for the 29 data types.
    for (int i = 0; i <= static_cast<int>(EventName::claim_event); ++i)
        names.insert(ToString(static_cast<EventName>(i)));
    EXPECT_EQ(names.size(), 64u);
    std::set<std::string_view> dataTypes;
    for (int i = 0; i <= static_cast<int>(EventDataType::ad_impression); ++i)
        dataTypes.insert(ToString(static_cast<EventDataType>(i)));
    EXPECT_EQ(dataTypes.size(), 29u);
    EXPECT_EQ(ToString(EventDataType::page_main), "page_main");
    EXPECT_EQ(ToString(EventDataType::Total_Ads_Revenue_003), "Total_Ads_Revenue_003");
    EXPECT_EQ(ToString(AttributionRole::Play_song_10), "Play_song_10");
}

TEST(ATTManagerTest, OnlyStatusThreeCountsAsAuthorised) {
    test::TestEngine engine;
    // The status arrives as text. "3" comes first, so the next row also shows that a stored 1 is
    // overwritten by 0, and the empty status counts as not authorised.
    for (const auto& [status, stored] :
         std::vector<std::pair<const char*, int>>{{"3", 1}, {"2", 0}, {"0", 0}, {"", 0}}) {
        ATTManager::OnReceiveCallback(status);
        EXPECT_EQ(DataManager::ATTResult(), stored) << status;
    }
}

}  // namespace
}  // namespace cadence
