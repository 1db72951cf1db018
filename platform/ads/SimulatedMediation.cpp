/*
 * Imitates an advertisement service on a clock that moves only when Advance is called. Requests do
 * not answer the listener directly: they put a callback with a due time in pending_, and Advance
 * runs those that have come due. A load passes its unit from the loading set to the ready set, and
 * a show takes it out again and schedules the display, payment, reward and closing events. Random
 * outcomes come from one seeded generator, so the same calls in the same order give the same run.
 */
#include "platform/ads/SimulatedMediation.h"

#include <charconv>

#include "platform/Log.h"

namespace cadence {
namespace {

constexpr std::string_view kNetworkName = "Simulated";

// The number must fill the whole text: "0.5x" and an empty text are both refused.
bool ParseNumber(std::string_view text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<SimulatedMediation::Options> SimulatedMediation::Parse(std::string_view text,
                                                                     std::string& error) {
    Options options;
    struct Key {
        std::string_view name;
        double* value;
        double max;  // shares go up to 1, times and money much further
    };
    // Read as a double like the other settings, because Key points to doubles. The limit in the
    // table is the largest std::uint32_t, and a double holds integers of that size exactly.
    double seed = options.seed;
    const Key keys[] = {{"fill", &options.fill, 1},
                        {"init", &options.initSeconds, 3600},
                        {"load", &options.loadSeconds, 3600},
                        {"show", &options.showSeconds, 3600},
                        {"display-fail", &options.displayFail, 1},
                        {"close-early", &options.closeEarly, 1},
                        {"revenue", &options.revenue, 1000},
                        {"seed", &seed, 4294967295.0}};
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        // For "fill=0.5,seed=3" the first pair is "fill=0.5" and "seed=3" is left for the next
        // round. A comma at the very end is accepted, and a repeated key overwrites the earlier
        // value.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        const Key* key = nullptr;
        for (const Key& candidate : keys)
            if (candidate.name == name) key = &candidate;
        // A pair without '=' has the whole pair as its name and is refused here, before equals + 1
        // is used below.
        if (!key || equals == std::string_view::npos) {
            error = "unknown setting \"" + std::string(name) + "\"";
            return std::nullopt;
        }
        double value = 0;
        if (!ParseNumber(pair.substr(equals + 1), value) || value < 0 || value > key->max) {
            error = "bad value for " + std::string(name);
            return std::nullopt;
        }
        *key->value = value;
    }
    // A fraction is dropped, so seed=2.7 gives 2.
    options.seed = static_cast<std::uint32_t>(seed);
    return options;
}

void SimulatedMediation::Advance(double seconds) {
    // The clock moves before the answers run, so what they schedule counts from the new time.
    // After Advance(3) from 0, a one-second load started by an answer is due at 4.
    now_ += seconds;
    // Answers scheduled while these run wait for the next call.
    std::vector<Pending> due;
    // Due entries are moved out first, because an answer may call After and so change pending_.
    // They run in the order they were scheduled, not by due time: if one due at 5 was scheduled
    // before one due at 1, a single Advance(10) runs the one due at 5 first.
    std::erase_if(pending_, [&](Pending& entry) {
        if (entry.due > now_) return false;
        due.push_back(std::move(entry));
        return true;
    });
    // The listener is checked for each answer, as an answer may change it. Answers that come due
    // while none is set are dropped.
    for (Pending& entry : due)
        if (listener_) entry.answer(*listener_);
}

// Even with 0 seconds the answer waits for the next Advance, so the listener is not called from
// inside the request itself.
void SimulatedMediation::After(double seconds, std::function<void(Listener&)> answer) {
    pending_.push_back({now_ + seconds, std::move(answer)});
}

// Shares of 0 and 1 are decided without using the generator, so moving a setting to or from these
// ends shifts the later draws. Otherwise the value lies from 0 up to, but not including, 1.
bool SimulatedMediation::Draw(double share) {
    if (share <= 0) return false;
    if (share >= 1) return true;
    // 24 bits of the generator, the same on every standard library.
    return static_cast<double>(random_() >> 8) / 16777216.0 < share;
}

void SimulatedMediation::Initialize() {
    if (sdkKey_.empty()) {
        Log::Error("the advertisement service has no SDK key: it does not start");
        return;
    }
    After(options_.initSeconds, [](Listener& listener) { listener.OnInitialized(); });
}

std::set<std::string, std::less<>>& SimulatedMediation::Ready(Format format) {
    return format == Format::Rewarded ? rewardedReady_ : interReady_;
}

std::set<std::string, std::less<>>& SimulatedMediation::Loading(Format format) {
    return format == Format::Rewarded ? rewardedLoading_ : interLoading_;
}

void SimulatedMediation::Load(Format format, std::string_view unit) {
    // A load already running or filled is not asked again, as a real service does.
    if (Ready(format).contains(unit) || !Loading(format).emplace(unit).second) return;
    // Drawn at the request and not when the answer is due, so the sequence of draws follows the
    // order of the calls whatever the delays are.
    const bool fills = Draw(options_.fill);
    After(options_.loadSeconds,
          [this, format, fills, unit = std::string(unit)](Listener& listener) {
              // Both sets are updated before the listener hears of it, so it can show the
              // advertisement or load again from within its callback.
              Loading(format).erase(unit);
              if (fills) Ready(format).insert(unit);
              if (format == Format::Rewarded) {
                  if (fills)
                      listener.OnRewardedLoaded(unit);
                  else
                      listener.OnRewardedLoadFailed(unit, "No Fill");
              } else if (fills) {
                  listener.OnInterstitialLoaded(unit);
              } else {
                  listener.OnInterstitialLoadFailed(unit, "No Fill");
              }
          });
}

bool SimulatedMediation::Take(Format format, std::string_view unit) {
    const auto it = Ready(format).find(unit);
    if (it == Ready(format).end()) return false;
    // Removing the unit means one load serves one show; the next show needs a new load.
    Ready(format).erase(it);
    return true;
}

AdImpression SimulatedMediation::Impression(std::string_view unit, std::string_view format,
                                            std::string_view placement) const {
    return {.revenue = options_.revenue,
            .networkName = std::string(kNetworkName),
            .adUnitIdentifier = std::string(unit),
            .adFormat = std::string(format),
            .placement = std::string(placement)};
}

bool SimulatedMediation::IsRewardedReady(std::string_view unit) const {
    return rewardedReady_.contains(unit);
}

void SimulatedMediation::LoadRewarded(std::string_view unit) {
    Load(Format::Rewarded, unit);
}

void SimulatedMediation::ShowRewarded(std::string_view unit) {
    const std::string id(unit);
    // Take comes first, so a failed display still uses up the loaded advertisement, while a unit
    // that was not loaded costs no draw.
    if (!Take(Format::Rewarded, unit) || Draw(options_.displayFail)) {
        After(0, [id](Listener& listener) { listener.OnRewardedDisplayFailed(id); });
        return;
    }
    const AdImpression paid = Impression(unit, "REWARDED", "");
    // Scheduled before the closing event, so the display is reported first even when showSeconds
    // is 0 and both are due together.
    After(0, [id, paid](Listener& listener) {
        listener.OnRewardedDisplayed(id);
        listener.OnRevenuePaid(id, paid);
    });
    if (Draw(options_.closeEarly)) {
        // Half the length and no reward event: with showSeconds at 5 the video closes after 2.5
        // seconds.
        fullScreenEnd_ = now_ + options_.showSeconds / 2;
        After(options_.showSeconds / 2,
              [id](Listener& listener) { listener.OnRewardedHidden(id); });
        return;
    }
    fullScreenEnd_ = now_ + options_.showSeconds;
    After(options_.showSeconds, [id](Listener& listener) {
        // The reward comes before the closing, so a listener that settles the result when the
        // video is hidden already knows whether it was earned.
        listener.OnRewardedReceived(id);
        listener.OnRewardedHidden(id);
    });
}

bool SimulatedMediation::IsInterstitialReady(std::string_view unit) const {
    return interReady_.contains(unit);
}

void SimulatedMediation::LoadInterstitial(std::string_view unit) {
    Load(Format::Interstitial, unit);
}

void SimulatedMediation::ShowInterstitial(std::string_view unit, std::string_view placement) {
    const std::string id(unit);
    if (!Take(Format::Interstitial, unit) || Draw(options_.displayFail)) {
        After(0, [id](Listener& listener) { listener.OnInterstitialDisplayFailed(id); });
        return;
    }
    const AdImpression paid = Impression(unit, "INTER", placement);
    After(0, [id, paid](Listener& listener) {
        listener.OnInterstitialDisplayed(id);
        listener.OnRevenuePaid(id, paid);
    });
    fullScreenEnd_ = now_ + options_.showSeconds;
    After(options_.showSeconds, [id](Listener& listener) { listener.OnInterstitialHidden(id); });
}

void SimulatedMediation::CreateBanner(std::string_view unit, float /*r*/, float /*g*/, float /*b*/,
                                      float /*a*/) {
    // The colours are ignored, as nothing is drawn. The unit is kept so that ShowBanner and
    // HideBanner can disregard others.
    bannerUnit_ = unit;
}

void SimulatedMediation::ShowBanner(std::string_view unit) {
    // Showing a banner that is already up pays nothing more; hiding it and showing it again pays a
    // second time.
    if (unit != bannerUnit_ || bannerShown_) return;
    bannerShown_ = true;
    const std::string id(unit);
    const AdImpression paid = Impression(unit, "BANNER", "");
    After(0, [id, paid](Listener& listener) { listener.OnRevenuePaid(id, paid); });
}

void SimulatedMediation::HideBanner(std::string_view unit) {
    if (unit == bannerUnit_) bannerShown_ = false;
}

}  // namespace cadence
