#include "tools/synth/dsp/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {
namespace {

// Residual of a unit step at phase t for a phase increment dt, non-zero only within one
// sample either side of the discontinuity.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

Oscillator::Oscillator(Wave wave, double phase) : wave_(wave), phase_(Wrap(phase)) {}

void Oscillator::SetPulseWidth(double width) {
    width_ = std::clamp(width, 0.05, 0.95);
}

float Oscillator::Next(double hz, double phaseOffset) {
    const double dt = std::min(std::fabs(hz) / kSampleRate, 0.5);
    const double t = phaseOffset == 0.0 ? phase_ : Wrap(phase_ + phaseOffset);
    double out = 0.0;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Saw:
            out = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::Square:
            // Less the pulse's mean (2w - 1), so a narrow pulse carries no DC offset.
            out = (t < width_ ? 1.0 : -1.0) + PolyBlep(t, dt) -
                  PolyBlep(Wrap(t + 1.0 - width_), dt) - (2.0 * width_ - 1.0);
            break;
        case Wave::Triangle:
            out = 4.0 * std::fabs(t - 0.5) - 1.0;
            break;
    }
    // A conditional subtraction instead of floor(): this runs for every oscillator sample.
    phase_ += hz / kSampleRate;
    if (phase_ >= 1.0) phase_ -= 1.0;
    if (phase_ >= 1.0) phase_ = Wrap(phase_);
    return static_cast<float>(out);
}

}  // namespace cadence::synth
