#pragma once

namespace cadence::synth {

// State-variable filter in the trapezoidal (zero-delay feedback) form: stable under fast
// cutoff changes, which the filter envelopes and section sweeps rely on.
class Svf {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    explicit Svf(Mode mode = Mode::LowPass);

    // resonance 0 (no peak, Q 0.5) to just below 1 (self-oscillation).
    void Set(double cutoffHz, double resonance);
    float Process(float in);

private:
    Mode mode_;
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 2;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace cadence::synth
