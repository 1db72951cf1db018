#include "tools/synth/analysis/OnsetAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tools/synth/music/Groove.h"

namespace cadence::synth {
namespace {

constexpr std::size_t kHop = 128;
constexpr std::size_t kWindow = 512;

std::vector<double> OnsetCurve(const AudioBuffer& audio) {
    std::vector<double> energy;
    for (std::size_t start = 0; start + kWindow <= audio.Frames(); start += kHop) {
        double sum = 0.0;
        // The first difference weights the spectrum towards the treble, where attacks are
        // sharp, and away from sustained bass and the swell of sidechain pumping.
        for (std::size_t i = std::max<std::size_t>(start, 1); i < start + kWindow; ++i) {
            const double x =
                0.5 * (audio.left[i] + audio.right[i] - audio.left[i - 1] - audio.right[i - 1]);
            sum += x * x;
        }
        energy.push_back(10.0 * std::log10(sum / kWindow + 1e-10));
    }
    std::vector<double> curve(energy.size(), 0.0);
    for (std::size_t i = 1; i < energy.size(); ++i)
        curve[i] = std::max(0.0, energy[i] - energy[i - 1]);
    return curve;
}

// Distance in frames from a sample to the nearest sixteenth of the (possibly swung) grid.
double GridOffset(double sample, double stepFrames, const Groove& groove) {
    const double step = std::floor(sample / stepFrames);
    double best = 1e18;
    for (double k = step - 2.0; k <= step + 2.0; k += 1.0)
        best = std::min(best, std::fabs(sample - groove.Warp(k) * stepFrames));
    return best;
}

constexpr double kSlowestBpm = 70.0;
constexpr double kFastestBpm = 190.0;

// Autocorrelation of the mean-removed onset curve at a fractional lag, per overlapping hop.
double Correlation(const std::vector<double>& curve, double lag) {
    const std::size_t l = static_cast<std::size_t>(lag);
    const double frac = lag - static_cast<double>(l);
    if (l + 1 >= curve.size()) return 0.0;
    double score = 0.0;
    for (std::size_t i = 0; i + l + 1 < curve.size(); ++i)
        score += curve[i] * (curve[i + l] * (1.0 - frac) + curve[i + l + 1] * frac);
    return score / static_cast<double>(curve.size() - l);
}

// Mean of the curve along a grid of period `lag` hops from `phase`, each point the strongest
// within a hop either side.
double GridMean(const std::vector<double>& curve, double lag, double phase) {
    double sum = 0.0;
    std::size_t count = 0;
    for (double t = phase; t + 1.0 < static_cast<double>(curve.size()); t += lag) {
        const std::size_t i = static_cast<std::size_t>(std::lround(t));
        double strongest = curve[i];
        if (i > 0) strongest = std::max(strongest, curve[i - 1]);
        if (i + 1 < curve.size()) strongest = std::max(strongest, curve[i + 1]);
        sum += strongest;
        ++count;
    }
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

// The tempo whose beat, half beat and two beats together correlate best: the half and the
// double keep a bar-long pattern (two beats) or running eighths (half beats) from winning on
// their own. A half-time backbeat (snares on the half beats, as strong as the beats, as in
// drum and bass) then counts its half beats as the beat.
double EstimateTempo(const std::vector<double>& onsetCurve) {
    const double hopsPerSecond = static_cast<double>(kSampleRate) / kHop;
    double mean = 0.0;
    for (double x : onsetCurve)
        mean += x;
    mean /= static_cast<double>(onsetCurve.size());
    std::vector<double> centred(onsetCurve.size());
    for (std::size_t i = 0; i < onsetCurve.size(); ++i)
        centred[i] = onsetCurve[i] - mean;

    double bestScore = -1e300, bpm = kSlowestBpm;
    for (double candidate = kSlowestBpm; candidate <= kFastestBpm; candidate += 0.25) {
        const double lag = 60.0 / candidate * hopsPerSecond;
        const double score = Correlation(centred, lag) + 0.5 * Correlation(centred, 2.0 * lag) +
                             0.5 * Correlation(centred, 0.5 * lag);
        if (score > bestScore) {
            bestScore = score;
            bpm = candidate;
        }
    }
    if (2.0 * bpm > kFastestBpm) return bpm;
    const double lag = 60.0 / bpm * hopsPerSecond;
    double beats = -1.0, phase = 0.0;
    for (double p = 0.0; p < lag; p += 0.5) {
        if (const double m = GridMean(onsetCurve, lag, p); m > beats) {
            beats = m;
            phase = p;
        }
    }
    const double halfBeats = GridMean(onsetCurve, lag, phase + 0.5 * lag);
    return halfBeats >= 0.8 * beats ? 2.0 * bpm : bpm;
}

}  // namespace

std::int64_t OnsetAnalysis::FirstRise(const AudioBuffer& audio, float fraction, std::int64_t from) {
    const float threshold = audio.Peak() * fraction;
    for (std::size_t i = static_cast<std::size_t>(std::max<std::int64_t>(0, from));
         i < audio.Frames(); ++i)
        if (std::fabs(audio.left[i]) > threshold || std::fabs(audio.right[i]) > threshold)
            return static_cast<std::int64_t>(i);
    return -1;
}

OnsetAnalysis::Report OnsetAnalysis::Analyse(const AudioBuffer& audio, double bpm, double swing,
                                             int swingSteps) {
    Report report;
    const std::vector<double> curve = OnsetCurve(audio);
    if (curve.size() < 16) return report;

    // Peaks above a threshold that follows the local average, at least 60 ms apart.
    const std::size_t gap = static_cast<std::size_t>(0.06 * kSampleRate / kHop);
    const std::size_t half = static_cast<std::size_t>(0.5 * kSampleRate / kHop);
    std::size_t last = 0;
    bool any = false;
    for (std::size_t i = 1; i + 1 < curve.size(); ++i) {
        const std::size_t from = i > half ? i - half : 0, to = std::min(curve.size(), i + half);
        double mean = 0.0;
        for (std::size_t k = from; k < to; ++k)
            mean += curve[k];
        mean /= static_cast<double>(to - from);
        const bool peak = curve[i] > curve[i - 1] && curve[i] >= curve[i + 1];
        if (peak && curve[i] > 3.0 && curve[i] > 2.5 * mean && (!any || i - last >= gap)) {
            // Window i differs from window i - 1 by its last hop, where the attack must lie.
            report.onsets.push_back(static_cast<std::int64_t>(i * kHop + kWindow - kHop / 2));
            last = i;
            any = true;
        }
    }

    report.estimatedBpm = EstimateTempo(curve);

    const double stepFrames = 60.0 / bpm / 4.0 * kSampleRate;
    const Groove groove(swing, swingSteps);
    std::vector<double> offsets;
    for (std::int64_t onset : report.onsets)
        offsets.push_back(GridOffset(static_cast<double>(onset), stepFrames, groove) / kSampleRate *
                          1000.0);
    if (!offsets.empty()) {
        std::vector<double> sorted = offsets;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2),
                         sorted.end());
        report.medianOffsetMs = sorted[sorted.size() / 2];
        report.withinTenMs =
            static_cast<double>(
                std::count_if(offsets.begin(), offsets.end(), [](double o) { return o <= 10.0; })) /
            static_cast<double>(offsets.size());
    }
    return report;
}

}  // namespace cadence::synth
