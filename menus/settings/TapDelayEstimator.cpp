/*
 * Keeps the latest taps and turns them into one delay by a range check, a median filter and a
 * mean.
 */
#include "menus/settings/TapDelayEstimator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "menus/settings/MusicDelayValue.h"

namespace cadence {
namespace {

// Takes a copy because it sorts; the list must not be empty, which Estimate ensures by its first
// count check.
float Median(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0f;
}

}  // namespace

void TapDelayEstimator::Add(float clipTime) {
    taps_.push_back(clipTime);
    if (taps_.size() > kMaxTaps) taps_.erase(taps_.begin());
}

std::optional<float> TapDelayEstimator::Estimate(float beatTime) const {
    std::vector<float> delays;
    for (float tap : taps_) {
        const float delay = beatTime - tap;
        if (delay >= MusicDelayValue::kMin && delay <= MusicDelayValue::kMax)
            delays.push_back(delay);
    }
    if (delays.size() < static_cast<std::size_t>(kMinTaps)) return std::nullopt;
    const float median = Median(delays);
    // Delays 0.01, 0.03, 0.05 and 0.33 have the median 0.04, so 0.33 is dropped and the mean is
    // 0.03. With 0, 0.2 and 0.4 only 0.2 survives, too few for an answer.
    std::erase_if(delays, [median](float d) { return std::fabs(d - median) > kOutlier; });
    if (delays.size() < static_cast<std::size_t>(kMinTaps)) return std::nullopt;
    return std::accumulate(delays.begin(), delays.end(), 0.0f) / static_cast<float>(delays.size());
}

}  // namespace cadence
