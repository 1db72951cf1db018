#pragma once

#include <optional>
#include <vector>

namespace cadence {

// Turns the player's taps on the calibration beat into a music delay. Each tap is the clip
// time at which the player heard the beat; a late tap means the sound reaches the ear late,
// so the song must start that much earlier (a negative delay). Taps outside the delays the
// calibration can hold are dropped, then the ones far from the median (a tap on the wrong
// beat, a stray touch); the rest are averaged.
class TapDelayEstimator {
public:
    static constexpr int kMinTaps = 3;
    // How far from the median a tap may lie and still count, in seconds.
    static constexpr float kOutlier = 0.08f;
    // The taps kept, the latest last.
    static constexpr std::size_t kMaxTaps = 8;

    void Add(float clipTime);
    void Clear() { taps_.clear(); }
    const std::vector<float>& taps() const { return taps_; }

    // The delay (seconds, unrounded) the taps give for a beat at `beatTime`, or nullopt with
    // fewer than kMinTaps taps that agree.
    std::optional<float> Estimate(float beatTime) const;

private:
    std::vector<float> taps_;
};

}  // namespace cadence
