#pragma once

#include <cstdint>
#include <vector>

namespace cadence {

// Wall-clock cost of frames, collected by the engine loop.
class FrameStats {
public:
    void Reserve(std::size_t frames) { samplesUs_.reserve(frames); }
    void Add(double microseconds) { samplesUs_.push_back(microseconds); }
    std::size_t count() const { return samplesUs_.size(); }

    struct Summary {
        std::size_t frames = 0;
        double medianUs = 0, p99Us = 0, maxUs = 0, meanUs = 0;
    };
    Summary Summarize() const;

private:
    std::vector<double> samplesUs_;
};

}  // namespace cadence
