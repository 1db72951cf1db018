#include "tools/synth/dsp/Limiter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <vector>

namespace cadence::synth {

void Limiter::Process(AudioBuffer& buffer) const {
    const std::size_t n = buffer.Frames();
    if (n == 0) return;
    const std::size_t window =
        std::max<std::size_t>(1, static_cast<std::size_t>(settings_.lookahead * kSampleRate));

    std::vector<double> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double peak = std::max(std::fabs(buffer.left[i]), std::fabs(buffer.right[i]));
        need[i] = peak > settings_.ceiling ? settings_.ceiling / peak : 1.0;
    }

    // Minimum of need[i .. i + window - 1], with a monotonic queue of candidate indices.
    std::vector<double> ahead(n);
    std::deque<std::size_t> queue;
    std::size_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (; next < std::min(n, i + window); ++next) {
            while (!queue.empty() && need[queue.back()] >= need[next])
                queue.pop_back();
            queue.push_back(next);
        }
        while (queue.front() < i)
            queue.pop_front();
        ahead[i] = need[queue.front()];
    }

    const double recover = 1.0 - std::exp(-1.0 / (settings_.release * kSampleRate));
    double held = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        held = std::min(ahead[i], held + (1.0 - held) * recover);
        if (held > 1.0 - 1e-7) held = 1.0;  // fully recovered: leave the audio bit-exact
        ahead[i] = held;
    }

    // Box average of the last `window` gains. Before the start the first gain stands in: it
    // covers the first window, so the bound holds there too. The small margin below 1 covers
    // the rounding of the running sum.
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += ahead[i];
        if (i >= window) sum -= ahead[i - window];
        // Summed afresh once a window so rounding cannot build up over a whole song.
        if (i % window == 0) {
            sum = 0.0;
            for (std::size_t k = i + 1 > window ? i + 1 - window : 0; k <= i; ++k)
                sum += ahead[k];
        }
        const std::size_t count = std::min(i + 1, window);
        const double average =
            (sum + static_cast<double>(window - count) * ahead[0]) / static_cast<double>(window);
        const float gain =
            average >= 1.0 - 1e-9 ? 1.0f : static_cast<float>(average * (1.0 - 1e-6));
        buffer.left[i] *= gain;
        buffer.right[i] *= gain;
    }
}

}  // namespace cadence::synth
