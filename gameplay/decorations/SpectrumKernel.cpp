/*
 * Each Update copies the mixer's recent output and computes the shared bins from it; IsBeat then
 * tests those bins.
 */
#include "gameplay/decorations/SpectrumKernel.h"

#include <algorithm>

#include "platform/Audio.h"
#include "platform/Spectrum.h"

namespace cadence {

SpectrumKernel::SpectrumKernel() : spectrum_(std::make_unique<Spectrum>(kBins)) {}

// Defined here because unique_ptr needs the complete Spectrum type to delete it.
SpectrumKernel::~SpectrumKernel() = default;

void SpectrumKernel::Init() {
    // The array is static and outlives any one kernel, so old levels are cleared.
    spects.fill(0.0f);
}

void SpectrumKernel::Update(float /*dt*/) {
    Audio::Current().WithMixer([this](Mixer& mixer) { mixer.CopyRecentOutput(recent_); });
    spectrum_->Compute(recent_, spects);
}

bool SpectrumKernel::IsBeat(int channel, float sensibility) {
    if (channel < 0 || channel >= static_cast<int>(kBins)) return false;
    // With threshold 3, a bin of 0.06 gives 0.18 and passes a sensibility of 0.15.
    return spects[static_cast<std::size_t>(channel)] * threshold >= sensibility;
}

float SpectrumKernel::EaseStep(float rate, float dt) {
    // The cap makes a long frame land on the target instead of overshooting: 5 × 0.3 = 1.5 becomes
    // 1.
    return std::clamp(rate * dt, 0.0f, 1.0f);
}

}  // namespace cadence
