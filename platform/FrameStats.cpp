/*
 * Reduces the collected frame times to median, 99th percentile, maximum and mean; without samples
 * these stay zero.
 */
#include "platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cadence {

FrameStats::Summary FrameStats::Summarize() const {
    Summary s;
    s.frames = samplesUs_.size();
    if (samplesUs_.empty()) return s;
    std::vector<double> sorted = samplesUs_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&sorted](double q) {
        // Nearest rank, made zero-based: for 10 samples, 0.5 gives index 4 and 0.99 gives
        // ceil(9.9) - 1 = 9.
        const auto i = static_cast<std::size_t>(std::ceil(q * double(sorted.size()))) - 1;
        return sorted[std::min(i, sorted.size() - 1)];
    };
    s.medianUs = at(0.5);
    s.p99Us = at(0.99);
    s.maxUs = sorted.back();
    s.meanUs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / double(sorted.size());
    return s;
}

}  // namespace cadence
