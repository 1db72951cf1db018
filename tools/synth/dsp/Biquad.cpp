/*
 * Turns a frequency, a Q and a gain into filter coefficients, then filters one sample per call.
 * The constructor divides by a0, so Process needs no division. Process carries two state values
 * from call to call, so each channel needs its own object, fed in order.
 */
#include "tools/synth/dsp/Biquad.h"

#include <cmath>
#include <numbers>

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {
namespace {

struct Angles {
    double cosw;
    double alpha;
};

Angles AnglesFor(double hz, double q) {
    // A quarter of the sample rate, 11025 Hz, gives w = pi/2, so cosw is 0 and alpha is 1/(2q). q
    // must not be zero, and hz must stay below 22050: beyond it alpha turns negative and the
    // filter unstable.
    const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::HighPass(double hz, double q) {
    const auto [c, a] = AnglesFor(hz, q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::LowPass(double hz, double q) {
    const auto [c, a] = AnglesFor(hz, q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::LowShelf(double hz, double q, double gainDb) {
    const auto [c, a] = AnglesFor(hz, q);
    // A is the square root of the linear gain, since the shelf reaches A squared: 12 dB gives A =
    // 1.995 and a gain of 3.98 at the lowest frequencies.
    const double A = std::pow(10.0, gainDb / 40.0);
    const double s = 2.0 * std::sqrt(A) * a;
    return Biquad(A * ((A + 1) - (A - 1) * c + s), 2 * A * ((A - 1) - (A + 1) * c),
                  A * ((A + 1) - (A - 1) * c - s), (A + 1) + (A - 1) * c + s,
                  -2 * ((A - 1) + (A + 1) * c), (A + 1) + (A - 1) * c - s);
}

Biquad Biquad::HighShelf(double hz, double q, double gainDb) {
    const auto [c, a] = AnglesFor(hz, q);
    const double A = std::pow(10.0, gainDb / 40.0);
    const double s = 2.0 * std::sqrt(A) * a;
    return Biquad(A * ((A + 1) + (A - 1) * c + s), -2 * A * ((A - 1) + (A + 1) * c),
                  A * ((A + 1) + (A - 1) * c - s), (A + 1) - (A - 1) * c + s,
                  2 * ((A - 1) - (A + 1) * c), (A + 1) - (A - 1) * c - s);
}

Biquad Biquad::FromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
    return Biquad(b0, b1, b2, a0, a1, a2);
}

float Biquad::Process(float in) {
    const double out = b0_ * in + z1_;
    // Needs the previous z2_, so it must run before the next line overwrites it.
    z1_ = b1_ * in - a1_ * out + z2_;
    z2_ = b2_ * in - a2_ * out;
    return static_cast<float>(out);
}

}  // namespace cadence::synth
