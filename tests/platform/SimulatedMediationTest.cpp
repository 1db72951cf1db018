/*
 * Drives the simulated ad service by hand and compares its answers with the expected ones.
 * Settings come either from a parsed text or from an Options value, and a Transcript registered as
 * listener turns each callback into a line. No real time passes: answers come as Advance moves the
 * service's clock, so every test must set the listener first, make its requests and then advance.
 */
#include <gtest/gtest.h>

#include "platform/ads/SimulatedMediation.h"

namespace cadence {
namespace {

TEST(SimulatedMediationTest, SettingsParseOrNameWhatIsWrong) {
    std::string error;
    const auto parsed = SimulatedMediation::Parse("fill=0.5,load=2,show=3,revenue=0.01", error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->fill, 0.5);
    EXPECT_EQ(parsed->loadSeconds, 2);
    EXPECT_EQ(parsed->showSeconds, 3);
    EXPECT_EQ(parsed->revenue, 0.01);
    EXPECT_EQ(SimulatedMediation::Parse("", error)->fill, 1.0);
    // Text that must be refused, with the exact message expected for it.
    struct Bad {
        const char* text;
        const char* error;
    };
    // A name without a value, as in "fill", counts as an unknown setting. A known name fails on a
    // value out of range (1.5, -1) or on one that is no number (abc).
    for (const Bad bad :
         {Bad{"speed=2", "unknown setting \"speed\""}, Bad{"fill", "unknown setting \"fill\""},
          Bad{"fill=1.5", "bad value for fill"}, Bad{"load=-1", "bad value for load"},
          Bad{"show=abc", "bad value for show"}}) {
        // The same string serves all cases, so each failure has to replace the previous message
        // and not add to it.
        EXPECT_FALSE(SimulatedMediation::Parse(bad.text, error)) << bad.text;
        EXPECT_EQ(error, bad.error);
    }
}

// The answers the service gave, in order.
struct Transcript : AdMediation::Listener {
    std::vector<std::string> lines;
    void OnInitialized() override { lines.push_back("initialized"); }
    void OnRewardedLoaded(const std::string&) override { lines.push_back("loaded"); }
    void OnRewardedLoadFailed(const std::string&, const std::string& error) override {
        lines.push_back("load failed: " + error);
    }
    void OnRewardedDisplayFailed(const std::string&) override { lines.push_back("display failed"); }
    void OnRewardedDisplayed(const std::string&) override { lines.push_back("displayed"); }
    void OnRewardedReceived(const std::string&) override { lines.push_back("reward"); }
    void OnRewardedHidden(const std::string&) override { lines.push_back("hidden"); }
    void OnRevenuePaid(const std::string&, const AdImpression& paid) override {
        // std::to_string writes six decimals, so a revenue of 0.5 is recorded as "paid REWARDED
        // 0.500000".
        lines.push_back("paid " + paid.adFormat + " " + std::to_string(paid.revenue));
    }
};

// The defaults with one change.
SimulatedMediation::Options With(double SimulatedMediation::Options::*setting, double value) {
    SimulatedMediation::Options options;
    // A known revenue for every flow, so that the paid line can be written out in the table. The
    // chosen setting is applied after it and wins if it is the revenue itself.
    options.revenue = 0.5;
    options.*setting = value;
    return options;
}

struct Flow {
    const char* name;
    SimulatedMediation::Options options;
    std::vector<std::string> lines;  // after a load, 1 s, a show and 6 s
};

TEST(SimulatedMediationTest, RewardedFlowsFollowTheSettings) {
    const std::vector<Flow> flows = {
        {"fills",
         With(&SimulatedMediation::Options::revenue, 0.5),
         {"loaded", "displayed", "paid REWARDED 0.500000", "reward", "hidden"}},
        {"no fill",
         With(&SimulatedMediation::Options::fill, 0),
         {"load failed: No Fill", "display failed"}},
        {"display fails",
         With(&SimulatedMediation::Options::displayFail, 1),
         {"loaded", "display failed"}},
        {"closed early",
         With(&SimulatedMediation::Options::closeEarly, 1),
         {"loaded", "displayed", "paid REWARDED 0.500000", "hidden"}},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        SimulatedMediation service(flow.options);
        Transcript transcript;
        service.SetListener(&transcript);
        service.LoadRewarded("unit");
        // A second request while the first is pending must add no second "loaded" or "load failed"
        // line.
        service.LoadRewarded("unit");  // one load at a time
        // The default load takes one second, so nothing may be heard after the first half and the
        // answer is due after the second.
        service.Advance(0.5);
        EXPECT_TRUE(transcript.lines.empty());
        service.Advance(0.5);
        EXPECT_EQ(service.IsRewardedReady("unit"), flow.options.fill > 0);
        // Showing uses up the loaded ad, so it is no longer ready straight away. With nothing
        // loaded, the same call ends in "display failed".
        service.ShowRewarded("unit");
        EXPECT_FALSE(service.IsRewardedReady("unit"));
        // Flows that reach the screen list four or five lines, and those that fail list two, so
        // the length tells them apart.
        const bool shown = flow.lines.size() > 2;
        // A full show lasts 5 seconds, and one closed early ends at half of that, 2.5, without the
        // reward.
        EXPECT_EQ(service.FullScreenSecondsLeft(),
                  shown ? (flow.options.closeEarly > 0 ? 2.5 : 5.0) : 0.0);
        // Six seconds outlast the longest show of 5, so every flow has ended before its lines are
        // compared.
        for (int i = 0; i < 6; ++i)
            service.Advance(1);
        EXPECT_EQ(transcript.lines, flow.lines);
        EXPECT_EQ(service.FullScreenSecondsLeft(), 0.0);
    }
}

TEST(SimulatedMediationTest, StartsOnlyWithAKey) {
    for (const std::string key : {"", "key"}) {
        SimulatedMediation service({});
        Transcript transcript;
        service.SetListener(&transcript);
        service.SetSdkKey(key);
        service.Initialize();
        service.Advance(1);
        // With a key the single line is "initialized"; with an empty one Initialize stays silent.
        EXPECT_EQ(transcript.lines.size(), key.empty() ? 0u : 1u) << '"' << key << '"';
    }
}

}  // namespace
}  // namespace cadence
