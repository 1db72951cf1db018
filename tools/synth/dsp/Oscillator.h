#pragma once

namespace cadence::synth {

enum class Wave { Sine, Saw, Square, Triangle };

// Band-limited oscillator: saw and pulse edges are smoothed with a two-sample polynomial
// correction (polyBLEP), which removes most of the aliasing of a naive waveform at no real
// cost. The triangle is left naive; its harmonics fall at 12 dB per octave.
class Oscillator {
public:
    explicit Oscillator(Wave wave = Wave::Sine, double phase = 0.0);

    // Pulse width of Square, 0.05 to 0.95 (0.5 is a square); any width is centred on zero.
    void SetPulseWidth(double width);

    // The next sample at frequency hz, optionally with a phase offset in cycles (for FM).
    float Next(double hz, double phaseOffset = 0.0);

private:
    Wave wave_;
    double phase_;
    double width_ = 0.5;
};

}  // namespace cadence::synth
