#pragma once

#include <cstddef>
#include <vector>

namespace cadence::synth {

inline constexpr int kSampleRate = 44100;

// Stereo audio at kSampleRate, one vector per channel.
struct AudioBuffer {
    std::vector<float> left;
    std::vector<float> right;

    AudioBuffer() = default;
    explicit AudioBuffer(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

    std::size_t Frames() const { return left.size(); }
    void Resize(std::size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }

    // Adds source into this buffer starting at frame offset, scaled by gain; grows as needed.
    void MixIn(const AudioBuffer& source, std::size_t offset, float gain = 1.0f);
    void Scale(float gain);
    float Peak() const;
    // The mean of both channels: the DC offset.
    double Mean() const;
    // False when a sample is infinite or NaN, which no encoder can take.
    bool AllFinite() const;
};

}  // namespace cadence::synth
