/*
 * Turns the newest samples of a signal into bins_ magnitudes with a real FFT. The constructor sets
 * up the plan, window and work buffers once; Compute overwrites the buffers on each call, so calls
 * on one object must not overlap.
 */
#include "platform/Spectrum.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace cadence {
namespace {

// The four-term Blackman-Harris window: side lobes below -92 dB, so a loud bass does not
// smear into the bins decorations watch.
float BlackmanHarris(std::size_t i, std::size_t n) {
    // Dividing by n - 1 makes the window symmetric: both ends are 0.00006 and the middle comes
    // close to 1.
    const double x = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1);
    return static_cast<float>(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) -
                              0.01168 * std::cos(3 * x));
}

}  // namespace

void Spectrum::FftFree::operator()(kiss_fftr_state* state) const {
    kiss_fftr_free(state);
}

// A real FFT of 2 * bins samples yields bins + 1 complex values of two floats each, hence the size
// of spectrum_.
Spectrum::Spectrum(std::size_t bins)
    : bins_(bins),
      fft_(kiss_fftr_alloc(static_cast<int>(2 * bins), 0, nullptr, nullptr)),
      window_(2 * bins),
      frame_(2 * bins),
      spectrum_(2 * (bins + 1)) {
    assert(IsPowerOfTwo(static_cast<int>(bins)));
    for (std::size_t i = 0; i < window_.size(); ++i)
        window_[i] = BlackmanHarris(i, window_.size());
}

Spectrum::~Spectrum() = default;

void Spectrum::Compute(std::span<const float> signal, std::span<float> out) {
    assert(out.size() == bins_);
    const std::size_t n = frame_.size();
    const std::size_t take = std::min(n, signal.size());
    // A short signal is padded in front: with 512 bins and 1000 samples, 24 zeros come first and
    // the newest sample is last.
    std::fill(frame_.begin(), frame_.end() - static_cast<std::ptrdiff_t>(take), 0.0f);
    std::copy(signal.end() - static_cast<std::ptrdiff_t>(take), signal.end(),
              frame_.end() - static_cast<std::ptrdiff_t>(take));
    for (std::size_t i = 0; i < n; ++i)
        frame_[i] *= window_[i];

    auto* bins = reinterpret_cast<kiss_fft_cpx*>(spectrum_.data());
    kiss_fftr(fft_.get(), frame_.data(), bins);
    const float scale = 2.0f / static_cast<float>(n);
    // Leaves out the extra last value, the one at half the sample rate.
    for (std::size_t k = 0; k < bins_; ++k)
        out[k] = std::hypot(bins[k].r, bins[k].i) * scale;
}

}  // namespace cadence
