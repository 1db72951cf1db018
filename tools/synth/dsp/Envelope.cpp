/*
 * Produces one level per call of Next by stepping through the stages. Release may come at any
 * stage and falls from the level reached so far, so there is no jump. Once Done, the envelope
 * stays silent.
 */
#include "tools/synth/dsp/Envelope.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {
namespace {

// Per-sample factor that takes a level down by 60 dB (ln 1000 = 6.9) in `seconds`.
double FallCoef(double seconds) {
    // The floor of 0.1 ms keeps the divisor above zero. For 0.1 s, 4410 samples, the factor is
    // about 0.99843.
    return std::exp(-6.9078 / (std::max(seconds, 1e-4) * kSampleRate));
}

}  // namespace

Envelope::Envelope(const Shape& shape)
    : shape_(shape),
      attackStep_(1.0 / (std::max(shape.attack, 1e-4) * kSampleRate)),
      decayCoef_(FallCoef(shape.decay)),
      releaseCoef_(FallCoef(shape.release)) {
    shape_.sustain = std::clamp(shape_.sustain, 0.0, 1.0);
}

void Envelope::Release() {
    if (stage_ != Stage::Done) stage_ = Stage::Release;
}

float Envelope::Next() {
    switch (stage_) {
        case Stage::Attack:
            level_ += attackStep_;
            if (level_ >= 1.0) {
                level_ = 1.0;
                stage_ = Stage::Decay;
            }
            break;
        case Stage::Decay:
            // Only the distance to the sustain level shrinks: from 1.0 towards 0.5, one decay time
            // leaves 0.5005.
            level_ = shape_.sustain + (level_ - shape_.sustain) * decayCoef_;
            if (level_ - shape_.sustain < 1e-4) stage_ = Stage::Sustain;
            break;
        case Stage::Sustain:
            level_ = shape_.sustain;
            // With sustain at zero the envelope ends here without a Release.
            if (level_ < 1e-4) stage_ = Stage::Done;
            break;
        case Stage::Release:
            level_ *= releaseCoef_;
            if (level_ < 1e-4) {
                level_ = 0.0;
                stage_ = Stage::Done;
            }
            break;
        case Stage::Done:
            level_ = 0.0;
            break;
    }
    return static_cast<float>(level_);
}

}  // namespace cadence::synth
