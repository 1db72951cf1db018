#pragma once

namespace cadence::synth {

// Second-order IIR section (transposed direct form II) with the usual analogue-prototype
// designs mapped by the bilinear transform.
class Biquad {
public:
    static Biquad HighPass(double hz, double q);
    static Biquad LowPass(double hz, double q);
    static Biquad HighShelf(double hz, double q, double gainDb);
    static Biquad LowShelf(double hz, double q, double gainDb);
    // Any section from its coefficients (b over a, normalised by a0 here).
    static Biquad FromCoefficients(double b0, double b1, double b2, double a0, double a1,
                                   double a2);

    float Process(float in);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace cadence::synth
