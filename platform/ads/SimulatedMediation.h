#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdMediation.h"

namespace cadence {

// A stand-in for a real mediation service, for desktops and tests: loads fill after a delay
// (or fail, by the fill rate), a shown advertisement stays up for a while and then closes, and
// each impression pays a fixed revenue. It draws nothing itself. Time is whatever Advance is given,
// so a run repeats exactly; random draws come from the seed.
class SimulatedMediation : public AdMediation {
public:
    struct Options {
        double fill = 1.0;         // share of loads that fill (0..1)
        double initSeconds = 0.5;  // until the service reports itself ready
        double loadSeconds = 1.0;  // until a load fills or fails
        double showSeconds = 5.0;  // a full-screen advertisement's length
        double displayFail = 0.0;  // share of shows that fail to display
        double closeEarly = 0.0;   // share of rewarded videos closed halfway, without reward
        double revenue = 0.002;    // USD per impression
        std::uint32_t seed = 1;
    };
    // "key=value" pairs separated by commas: fill, init, load, show, display-fail,
    // close-early, revenue, seed; "" gives the defaults. Nullopt, with the reason in `error`,
    // for an unknown key or a bad value.
    static std::optional<Options> Parse(std::string_view text, std::string& error);

    explicit SimulatedMediation(Options options) : options_(options), random_(options.seed) {}

    // Moves the service's clock on and delivers the answers that are due by then.
    void Advance(double seconds);

    void SetListener(Listener* listener) override { listener_ = listener; }
    void SetSdkKey(std::string key) override { sdkKey_ = std::move(key); }
    // Without a key, as a real service, it never becomes ready (and says so in the log).
    void Initialize() override;
    void SetMuted(bool /*muted*/) override {}  // nothing is heard

    bool IsRewardedReady(std::string_view unit) const override;
    void LoadRewarded(std::string_view unit) override;
    void ShowRewarded(std::string_view unit) override;

    bool IsInterstitialReady(std::string_view unit) const override;
    void LoadInterstitial(std::string_view unit) override;
    void ShowInterstitial(std::string_view unit, std::string_view placement) override;

    void CreateBanner(std::string_view unit, float r, float g, float b, float a) override;
    void ShowBanner(std::string_view unit) override;
    void HideBanner(std::string_view unit) override;

    // Seconds until the full-screen advertisement on screen closes; 0 when none is.
    double FullScreenSecondsLeft() const {
        return fullScreenEnd_ > now_ ? fullScreenEnd_ - now_ : 0;
    }

private:
    enum class Format { Rewarded, Interstitial };
    struct Pending {
        double due = 0;
        std::function<void(Listener&)> answer;
    };

    void After(double seconds, std::function<void(Listener&)> answer);
    bool Draw(double share);
    void Load(Format format, std::string_view unit);
    // Takes the unit's loaded advertisement; false when none was loaded.
    bool Take(Format format, std::string_view unit);
    AdImpression Impression(std::string_view unit, std::string_view format,
                            std::string_view placement) const;
    std::set<std::string, std::less<>>& Ready(Format format);
    std::set<std::string, std::less<>>& Loading(Format format);

    Options options_;
    std::mt19937 random_;
    Listener* listener_ = nullptr;
    std::string sdkKey_;
    double now_ = 0;
    double fullScreenEnd_ = 0;
    std::vector<Pending> pending_;  // in the order they were scheduled
    std::set<std::string, std::less<>> rewardedReady_, rewardedLoading_;
    std::set<std::string, std::less<>> interReady_, interLoading_;
    std::string bannerUnit_;
    bool bannerShown_ = false;
};

}  // namespace cadence
