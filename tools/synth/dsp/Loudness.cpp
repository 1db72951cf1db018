#include "tools/synth/dsp/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "tools/synth/dsp/Biquad.h"

namespace cadence::synth {
namespace {

// The two K-weighting stages designed for any sample rate from their analogue prototypes
// (bilinear transform); at 48 kHz these give the coefficients of the broadcast standard.
Biquad KShelf() {
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / kSampleRate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    return Biquad::FromCoefficients(vh + vb * k / q + k * k, 2.0 * (k * k - vh),
                                    vh - vb * k / q + k * k, 1.0 + k / q + k * k,
                                    2.0 * (k * k - 1.0), 1.0 - k / q + k * k);
}

Biquad KHighPass() {
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / kSampleRate);
    const double q = 0.5003270373238773;
    const double a0 = 1.0 + k / q + k * k;
    return Biquad::FromCoefficients(a0, -2.0 * a0, a0, a0, 2.0 * (k * k - 1.0),
                                    1.0 - k / q + k * k);
}

std::vector<double> KWeightedSquares(const std::vector<float>& channel) {
    Biquad shelf = KShelf();
    Biquad highPass = KHighPass();
    std::vector<double> squares(channel.size());
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const double y = highPass.Process(shelf.Process(channel[i]));
        squares[i] = y * y;
    }
    return squares;
}

double ToLufs(double meanSquare) {
    return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20));
}

}  // namespace

double Loudness::IntegratedLufs(const AudioBuffer& buffer) {
    const std::vector<double> left = KWeightedSquares(buffer.left);
    const std::vector<double> right = KWeightedSquares(buffer.right);
    const std::size_t block = kSampleRate * 4 / 10;
    const std::size_t hop = block / 4;
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= buffer.Frames(); start += hop) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + block; ++i)
            sum += left[i] + right[i];
        const double z = sum / static_cast<double>(block);
        if (ToLufs(z) > -70.0) blocks.push_back(z);
    }
    if (blocks.empty()) return -70.0;
    double mean = 0.0;
    for (double z : blocks)
        mean += z;
    const double relativeGate = ToLufs(mean / static_cast<double>(blocks.size())) - 10.0;
    double gatedSum = 0.0;
    std::size_t gatedCount = 0;
    for (double z : blocks) {
        if (ToLufs(z) > relativeGate) {
            gatedSum += z;
            ++gatedCount;
        }
    }
    return ToLufs(gatedSum / static_cast<double>(gatedCount));
}

double Loudness::KWeightedPower(const AudioBuffer& buffer) {
    const std::vector<double> left = KWeightedSquares(buffer.left);
    const std::vector<double> right = KWeightedSquares(buffer.right);
    double sum = 0.0;
    for (std::size_t i = 0; i < buffer.Frames(); ++i)
        sum += left[i] + right[i];
    return sum / static_cast<double>(std::max<std::size_t>(1, buffer.Frames()));
}

double Loudness::PeakDbfs(const AudioBuffer& buffer) {
    return 20.0 * std::log10(std::max(static_cast<double>(buffer.Peak()), 1e-10));
}

}  // namespace cadence::synth
