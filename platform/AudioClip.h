#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace cadence {

// Decoded audio, ready to mix: interleaved stereo float samples at the mixer's rate. A clip
// never changes once made, so the mixer and game code share it freely.
class AudioClip {
public:
    static constexpr int kChannels = 2;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size()) / kChannels; }
    // Seconds; 0 for an empty clip.
    float length() const;
    std::span<const float> samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace cadence
