/*
 * Measures loudness by feeding a stereo buffer to a libebur128 meter in pieces and reading the
 * figure back: once at the end for the gated value, after each 100 ms chunk for the loudest
 * moment, and after each 400 ms block for the ungated mean. Each measurement builds its own meter,
 * so no history passes from one call to the next. Readings that are not finite become the -70
 * floor, or zero power in the ungated mean. Band filters a copy, which a caller can then hand to
 * the other functions to measure part of the spectrum.
 */
#include "tools/synth/dsp/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tools/synth/dsp/Biquad.h"

namespace cadence::synth {
namespace {

// Lowest LUFS value returned; it also stands in for the negative infinity that libebur128 reports
// for silence.
constexpr double kSilence = -70.0;
constexpr std::size_t kChunk = 4410;  // frames handed to the meter at a time: 100 ms

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter MakeMeter(int mode) {
    // ebur128_destroy wants the address of the state pointer, so the deleter passes the address of
    // its own parameter.
    Meter meter(ebur128_init(2, kSampleRate, mode),
                [](ebur128_state* st) { ebur128_destroy(&st); });
    if (!meter) throw std::runtime_error("libebur128: cannot create a meter");
    return meter;
}

// Feeds frames [start, end) of the buffer, interleaved as the meter wants them.
void Feed(ebur128_state* meter, const AudioBuffer& buffer, std::size_t start, std::size_t end) {
    std::vector<float> frames(2 * (end - start));
    for (std::size_t i = start; i < end; ++i) {
        frames[2 * (i - start)] = buffer.left[i];
        frames[2 * (i - start) + 1] = buffer.right[i];
    }
    ebur128_add_frames_float(meter, frames.data(), end - start);
}

double ToPower(double lufs) {
    return std::isfinite(lufs) ? std::pow(10.0, (lufs + 0.691) / 10.0) : 0.0;
}

}  // namespace

double Loudness::IntegratedLufs(const AudioBuffer& buffer) {
    const Meter meter = MakeMeter(EBUR128_MODE_I);
    for (std::size_t start = 0; start < buffer.Frames(); start += kChunk)
        Feed(meter.get(), buffer, start, std::min(buffer.Frames(), start + kChunk));
    double lufs = kSilence;
    if (ebur128_loudness_global(meter.get(), &lufs) != EBUR128_SUCCESS || !std::isfinite(lufs))
        return kSilence;
    return std::max(lufs, kSilence);
}

double Loudness::MaxMomentaryLufs(const AudioBuffer& buffer) {
    const Meter meter = MakeMeter(EBUR128_MODE_M);
    AudioBuffer padded = buffer;
    // Padding lets a short sound fill a whole window: 2205 frames (50 ms) become 17640 + 13230 =
    // 30870, seven chunks and so four readings.
    padded.Resize(std::max(buffer.Frames(), 4 * kChunk) + 3 * kChunk);
    double loudest = kSilence;
    // A remainder shorter than a chunk is not fed; it lies within the padding, so no part of the
    // sound is lost.
    for (std::size_t start = 0; start + kChunk <= padded.Frames(); start += kChunk) {
        Feed(meter.get(), padded, start, start + kChunk);
        double lufs = kSilence;
        // No reading counts until four chunks, a full 400 ms window, have been fed.
        if (start + kChunk >= 4 * kChunk &&
            ebur128_loudness_momentary(meter.get(), &lufs) == EBUR128_SUCCESS &&
            std::isfinite(lufs))
            loudest = std::max(loudest, lufs);
    }
    return loudest;
}

AudioBuffer Loudness::Band(const AudioBuffer& buffer, double lowHz, double highHz) {
    AudioBuffer band = buffer;
    // Two Butterworth sections on each side: fourth-order Linkwitz-Riley slopes.
    for (std::vector<float>* channel : {&band.left, &band.right}) {
        // Built anew for each channel, and each of the two copies keeps its own state, so the left
        // channel's history cannot leak into the right.
        std::vector<Biquad> filters;
        if (lowHz > 0.0) filters.insert(filters.end(), 2, Biquad::HighPass(lowHz, 0.7071));
        if (highHz > 0.0) filters.insert(filters.end(), 2, Biquad::LowPass(highHz, 0.7071));
        for (float& x : *channel)
            for (Biquad& filter : filters)
                x = filter.Process(x);
    }
    return band;
}

// Momentary loudness of consecutive 400 ms blocks, averaged as power: the ungated mean.
double Loudness::KWeightedPower(const AudioBuffer& buffer) {
    const Meter meter = MakeMeter(EBUR128_MODE_M);
    constexpr std::size_t kBlock = 4 * kChunk;
    double sum = 0.0;
    std::size_t blocks = 0;
    // The blocks do not overlap, and a remainder under 400 ms is not counted, so a buffer shorter
    // than one block returns 0.
    for (std::size_t start = 0; start + kBlock <= buffer.Frames(); start += kBlock) {
        Feed(meter.get(), buffer, start, start + kBlock);
        double lufs = 0.0;
        ebur128_loudness_momentary(meter.get(), &lufs);
        sum += ToPower(lufs);
        ++blocks;
    }
    return blocks == 0 ? 0.0 : sum / static_cast<double>(blocks);
}

double Loudness::PeakDbfs(const AudioBuffer& buffer) {
    // The floor keeps log10 away from zero: digital silence reads -200 dBFS.
    return 20.0 * std::log10(std::max(static_cast<double>(buffer.Peak()), 1e-10));
}

}  // namespace cadence::synth
