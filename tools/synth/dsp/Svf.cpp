/*
 * Filters one sample at a time from two integrator states: Set turns cutoff and resonance into
 * coefficients, and Process advances the states and picks the output for the mode. Set leaves the
 * states alone, so the cutoff can move between samples without losing the filter's history.
 */
#include "tools/synth/dsp/Svf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

Svf::Svf(Mode mode) : mode_(mode) {
    Set(1000.0, 0.0);
}

void Svf::Set(double cutoffHz, double resonance) {
    // tan() grows without bound towards half the sample rate, so the cutoff stops at 0.45 of the
    // rate.
    const double fc = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * fc / kSampleRate);
    // Damping runs from 2 at resonance 0 down to 0.04 at the 0.98 limit, so it never reaches zero.
    k_ = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Svf::Process(float in) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case Mode::LowPass:
            return static_cast<float>(v2);
        case Mode::BandPass:
            return static_cast<float>(v1);
        case Mode::HighPass:
            return static_cast<float>(in - k_ * v1 - v2);
    }
    return in;
}

}  // namespace cadence::synth
