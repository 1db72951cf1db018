/*
 * Synthesises one pitched note as a stereo buffer. For each sample the pitch movement is worked
 * out first, then the oscillator copies are summed with sub and noise, and the result passes
 * through filter, drive, crusher and amplitude envelope in that order. After the gate time both
 * envelopes are released, and the buffer is cut where the amplitude envelope ends. Oscillators,
 * filters and envelopes carry state, so samples have to be computed in order.
 */
#include "tools/synth/voices/ToneVoice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Oscillator.h"
#include "tools/synth/dsp/Svf.h"
#include "tools/synth/music/Pitch.h"

namespace cadence::synth {
namespace {

// Filter coefficients are recomputed every few samples: the envelope moves slowly enough.
constexpr std::size_t kControlInterval = 16;

struct UnisonCopy {
    Oscillator main;
    Oscillator second;
    double ratio = 1.0;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
};

std::vector<UnisonCopy> MakeCopies(const TonePatch& p, Random& random) {
    const int count = std::max(1, p.unison);
    std::vector<UnisonCopy> copies;
    for (int u = 0; u < count; ++u) {
        // Runs from -0.5 to 0.5: three copies with a spread of 20 cents sit at -10, 0 and 10. One
        // copy is centred, which also avoids dividing by zero.
        const double position = count == 1 ? 0.0 : static_cast<double>(u) / (count - 1) - 0.5;
        // A single copy takes fixed values and draws nothing from random; with more, each copy
        // draws two.
        UnisonCopy copy{Oscillator(p.wave1, count == 1 ? 0.0 : random.Uniform()),
                        Oscillator(p.wave2, count == 1 ? 0.25 : random.Uniform()),
                        std::exp2(p.spread * position / 1200.0), 1.0f, 1.0f};
        copy.main.SetPulseWidth(p.pulseWidth);
        copy.second.SetPulseWidth(p.pulseWidth);
        const double pan = std::clamp(2.0 * position * p.width, -1.0, 1.0);
        // Equal-power pan: the factor sqrt2 below makes both gains 1 at the centre, and 1.414 and
        // 0 at the edges.
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        copy.gainLeft = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        copy.gainRight = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
        copies.push_back(copy);
    }
    return copies;
}

}  // namespace

AudioBuffer ToneVoice::Render(const TonePatch& p, double midi, double gate, float velocity,
                              Random& random) {
    const std::size_t gateFrames = static_cast<std::size_t>(std::max(gate, 0.0) * kSampleRate);
    // Upper bound that leaves room for the release; the loop can stop sooner, and Resize then
    // drops the rest.
    const std::size_t maxFrames =
        gateFrames + static_cast<std::size_t>((1.4 * p.amp.release + 0.05) * kSampleRate);
    AudioBuffer out(maxFrames);

    std::vector<UnisonCopy> copies = MakeCopies(p, random);
    // Copies at unrelated phases add in power, so four are scaled by 0.5 and not 0.25.
    const float copyGain = 1.0f / std::sqrt(static_cast<float>(copies.size()));
    const double secondRatio = std::exp2((p.semis2 * 100.0 + p.detune2) / 1200.0);
    Oscillator sub(Wave::Sine);
    Oscillator modulator(Wave::Sine);
    Envelope amp(p.amp);
    Envelope filterEnv(p.filterEnv);
    Svf filterLeft(p.mode), filterRight(p.mode);
    const double baseHz = Pitch::Hz(midi);
    // 261.63 Hz is middle C: with keyTrack 1 the cutoff doubles an octave above it, and with 0 the
    // factor is 1.
    const double keyFactor = std::pow(baseHz / 261.63, p.keyTrack);
    const double crushLevels = p.crushBits > 0.0 ? std::exp2(p.crushBits - 1.0) : 0.0;
    const double drive = p.drive > 0.0 ? 1.0 + 3.0 * p.drive : 0.0;

    std::size_t frames = maxFrames;
    for (std::size_t i = 0; i < maxFrames; ++i) {
        if (i == gateFrames) {
            amp.Release();
            filterEnv.Release();
        }
        const double t = static_cast<double>(i) / kSampleRate;
        double cents = 0.0;
        if (p.vibratoCents > 0.0 && t > p.vibratoDelay) {
            const double fadeIn = std::min(1.0, (t - p.vibratoDelay) / 0.3);
            cents += p.vibratoCents * fadeIn * std::sin(2.0 * std::numbers::pi * p.vibratoRate * t);
        }
        if (p.pitchDrop != 0.0) cents += 100.0 * p.pitchDrop * std::exp(-t / p.pitchDropTime);
        const double hz = cents == 0.0 ? baseHz : baseHz * std::exp2(cents / 1200.0);

        double fmOffset = 0.0;
        if (p.fmRatio > 0.0) {
            const double index = p.fmIndex * (p.fmDecay > 0.0 ? std::exp(-t / p.fmDecay) : 1.0) *
                                 (0.6 + 0.4 * velocity);
            // Dividing by two pi turns the index from radians into cycles.
            fmOffset = index * modulator.Next(hz * p.fmRatio) / (2.0 * std::numbers::pi);
        }

        double left = 0.0, right = 0.0;
        for (UnisonCopy& copy : copies) {
            double x = copy.main.Next(hz * copy.ratio, fmOffset);
            if (p.level2 > 0.0) x += p.level2 * copy.second.Next(hz * copy.ratio * secondRatio);
            left += x * copy.gainLeft;
            right += x * copy.gainRight;
        }
        left *= copyGain;
        right *= copyGain;
        double common = 0.0;
        if (p.sub > 0.0) common += p.sub * sub.Next(hz * 0.5);
        if (p.noise > 0.0) common += p.noise * random.Bipolar();
        left += common;
        right += common;

        // Advanced on every sample, not just when the cutoff is updated, to stay in time with the
        // note.
        const double fenv = filterEnv.Next();
        if (p.filter) {
            // Frame 0 passes this test, so the filters are set before their first Process.
            if (i % kControlInterval == 0) {
                const double cutoff =
                    p.cutoff * keyFactor * std::exp2(p.envOctaves * fenv * (0.5 + 0.5 * velocity));
                filterLeft.Set(cutoff, p.resonance);
                filterRight.Set(cutoff, p.resonance);
            }
            left = filterLeft.Process(static_cast<float>(left));
            right = filterRight.Process(static_cast<float>(right));
        }
        if (drive > 0.0) {
            // Quiet input is multiplied by about 1.5, while loud input levels off at 1.5 / drive:
            // 0.375 when p.drive is 1.
            left = std::tanh(drive * left) / drive * 1.5;
            right = std::tanh(drive * right) / drive * 1.5;
        }
        if (crushLevels > 0.0) {
            left = std::round(left * crushLevels) / crushLevels;
            right = std::round(right * crushLevels) / crushLevels;
        }
        // Applied after drive and crusher, so the note's fade does not change how hard it is
        // distorted.
        const double a = amp.Next() * velocity * p.level;
        out.left[i] = static_cast<float>(left * a);
        out.right[i] = static_cast<float>(right * a);
        if (amp.Finished()) {
            frames = i + 1;
            break;
        }
    }
    out.Resize(frames);
    return out;
}

}  // namespace cadence::synth
