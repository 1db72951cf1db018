#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace cadence {

// Magnitudes of the frequency content of a signal: `bins` bins from 0 Hz up to half the
// sample rate, over the last 2 × bins samples of the signal (zeros in front when it is
// shorter), Blackman-Harris windowed. A full-scale sine centred on a bin reads about 0.36
// there. Holds its buffers, so computing allocates nothing.
class Spectrum {
public:
    // `bins` must be a power of two (see IsPowerOfTwo).
    explicit Spectrum(std::size_t bins);
    ~Spectrum();

    std::size_t bins() const { return bins_; }
    // out.size() must equal bins().
    void Compute(std::span<const float> signal, std::span<float> out);

    static bool IsPowerOfTwo(int n) { return n > 1 && (n & (n - 1)) == 0; }

private:
    struct FftFree {
        void operator()(kiss_fftr_state* state) const;
    };

    std::size_t bins_;
    std::unique_ptr<kiss_fftr_state, FftFree> fft_;
    std::vector<float> window_;
    std::vector<float> frame_;
    std::vector<float> spectrum_;  // interleaved real/imaginary pairs
};

}  // namespace cadence
