/*
 * Takes over a clip's decoded samples and derives its length from them.
 */
#include "platform/AudioClip.h"

#include <utility>

namespace cadence {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {}

// 88200 samples are 44100 stereo frames, 1 second at 44100 Hz. A rate of 0 gives 0 instead of a
// division by zero.
float AudioClip::length() const {
    return sampleRate_ > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate_) : 0.0f;
}

}  // namespace cadence
