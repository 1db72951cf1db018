#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/synth/dsp/Biquad.h"
#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Limiter.h"
#include "tools/synth/dsp/Loudness.h"
#include "tools/synth/dsp/Oscillator.h"
#include "tools/synth/dsp/Random.h"
#include "tools/synth/dsp/Svf.h"

namespace cadence::synth {
namespace {

AudioBuffer Sine(double hz, double amplitude, double seconds, bool right = true) {
    AudioBuffer out(static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const float x =
            static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / kSampleRate));
        out.left[i] = x;
        out.right[i] = right ? x : 0.0f;
    }
    return out;
}

double RmsDb(const std::vector<float>& x, std::size_t from) {
    double sum = 0.0;
    for (std::size_t i = from; i < x.size(); ++i)
        sum += x[i] * x[i];
    return 10.0 * std::log10(sum / static_cast<double>(x.size() - from));
}

struct OscillatorCase {
    Wave wave;
    double hz;
};

class OscillatorFrequency : public testing::TestWithParam<OscillatorCase> {};

// Rising zero crossings over two seconds count the cycles; every wave crosses once a cycle.
TEST_P(OscillatorFrequency, MatchesRequestedFrequency) {
    const auto [wave, hz] = GetParam();
    Oscillator osc(wave, 0.1);
    float previous = osc.Next(hz);
    int crossings = 0;
    for (int i = 1; i < 2 * kSampleRate; ++i) {
        const float x = osc.Next(hz);
        if (previous < 0.0f && x >= 0.0f) ++crossings;
        previous = x;
    }
    EXPECT_NEAR(crossings / 2.0, hz, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, OscillatorFrequency,
    testing::Values(OscillatorCase{Wave::Sine, 440.0}, OscillatorCase{Wave::Saw, 110.0},
                    OscillatorCase{Wave::Saw, 1234.5}, OscillatorCase{Wave::Square, 261.63},
                    OscillatorCase{Wave::Square, 3000.0}, OscillatorCase{Wave::Triangle, 55.0}));

// The polyBLEP saw keeps far less energy at a folded-back frequency than a naive one: a
// 3 kHz saw's 15th harmonic (45 kHz) would alias to 900 Hz, far from any real harmonic.
// A narrow pulse is centred on zero: no DC offset for the speaker to push against.
TEST(Oscillator, PulseHasNoDcOffset) {
    for (double width : {0.125, 0.25, 0.5, 0.8}) {
        Oscillator osc(Wave::Square);
        osc.SetPulseWidth(width);
        double sum = 0.0;
        for (int i = 0; i < kSampleRate; ++i)
            sum += osc.Next(441.0);
        EXPECT_NEAR(sum / kSampleRate, 0.0, 1e-3) << width;
    }
}

TEST(Oscillator, SawAliasingIsSuppressed) {
    auto aliasLevel = [](bool bandLimited) {
        Oscillator osc(Wave::Saw);
        double phase = 0.0, re = 0.0, im = 0.0;
        const double hz = 3000.0, alias = 15.0 * hz - kSampleRate;
        for (int i = 0; i < kSampleRate; ++i) {
            const double x = bandLimited ? osc.Next(hz) : 2.0 * phase - 1.0;
            phase = std::fmod(phase + hz / kSampleRate, 1.0);
            re += x * std::cos(2.0 * std::numbers::pi * alias * i / kSampleRate);
            im += x * std::sin(2.0 * std::numbers::pi * alias * i / kSampleRate);
        }
        return std::hypot(re, im);
    };
    EXPECT_LT(aliasLevel(true), aliasLevel(false) * 0.3);
}

struct FilterCase {
    Svf::Mode mode;
    double probeHz;
    double minDb;
    double maxDb;
};

class SvfResponse : public testing::TestWithParam<FilterCase> {};

TEST_P(SvfResponse, PassesAndAttenuates) {
    const auto [mode, probeHz, minDb, maxDb] = GetParam();
    Svf filter(mode);
    filter.Set(1000.0, 0.0);
    const AudioBuffer in = Sine(probeHz, 1.0, 0.5);
    std::vector<float> out(in.Frames());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = filter.Process(in.left[i]);
    const double gainDb = RmsDb(out, out.size() / 2) - RmsDb(in.left, in.Frames() / 2);
    EXPECT_GE(gainDb, minDb);
    EXPECT_LE(gainDb, maxDb);
}

// Two poles: 12 dB per octave away from the 1 kHz cutoff; -6 dB at the cutoff (Q 0.5).
INSTANTIATE_TEST_SUITE_P(Modes, SvfResponse,
                         testing::Values(FilterCase{Svf::Mode::LowPass, 100.0, -0.5, 0.1},
                                         FilterCase{Svf::Mode::LowPass, 1000.0, -6.6, -5.4},
                                         FilterCase{Svf::Mode::LowPass, 10000.0, -60.0, -38.0},
                                         FilterCase{Svf::Mode::HighPass, 10000.0, -0.5, 0.1},
                                         FilterCase{Svf::Mode::HighPass, 100.0, -60.0, -38.0},
                                         FilterCase{Svf::Mode::BandPass, 1000.0, -6.6, -5.4},
                                         FilterCase{Svf::Mode::BandPass, 50.0, -30.0, -20.0}));

TEST(Biquad, HighPassRemovesRumble) {
    Biquad filter = Biquad::HighPass(200.0, 0.707);
    const AudioBuffer in = Sine(20.0, 1.0, 1.0);
    std::vector<float> out(in.Frames());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = filter.Process(in.left[i]);
    EXPECT_LT(RmsDb(out, out.size() / 2) - RmsDb(in.left, in.Frames() / 2), -38.0);
}

TEST(Envelope, AttackAndReleaseTakeTheirTimes) {
    Envelope env({0.01, 0.1, 0.5, 0.2});
    const int attack = kSampleRate / 100;
    float level = 0.0f;
    for (int i = 0; i < attack - 2; ++i)
        level = env.Next();
    EXPECT_LT(level, 1.0f);
    for (int i = 0; i < 4; ++i)
        level = env.Next();
    EXPECT_NEAR(level, 1.0f, 0.01f);
    for (int i = 0; i < kSampleRate; ++i)
        level = env.Next();
    EXPECT_NEAR(level, 0.5f, 0.01f);
    env.Release();
    for (int i = 0; i < kSampleRate / 5; ++i)
        level = env.Next();
    EXPECT_NEAR(20.0 * std::log10(level / 0.5), -60.0, 1.0);
    for (int i = 0; i < kSampleRate; ++i)
        env.Next();
    EXPECT_TRUE(env.Finished());
}

// Loud noise with isolated spikes, a sudden step and a quiet stretch: the output never rises
// above the ceiling, and the quiet stretch, far from any loud sample, is left untouched.
TEST(Limiter, NeverExceedsCeilingAndLeavesQuietAudioAlone) {
    Random random(3);
    AudioBuffer audio(kSampleRate * 2);
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        const float scale = i < audio.Frames() / 2 ? 1.5f : 0.2f;
        audio.left[i] = random.Bipolar() * scale;
        audio.right[i] = random.Bipolar() * scale;
    }
    audio.left[1000] = 8.0f;
    audio.right[30000] = -12.0f;
    const AudioBuffer original = audio;
    Limiter({0.5f, 0.003, 0.05}).Process(audio);
    EXPECT_LE(audio.Peak(), 0.5f);
    const std::size_t quiet = audio.Frames() * 19 / 20;
    EXPECT_FLOAT_EQ(audio.left[quiet], original.left[quiet]);
    EXPECT_FLOAT_EQ(audio.right[audio.Frames() - 1], original.right[audio.Frames() - 1]);
    // Loud passages are turned down, not clipped: their peaks sit at the ceiling.
    EXPECT_GT(audio.Peak(), 0.49f);
}

TEST(Loudness, MatchesReferenceSineLevels) {
    // A full-scale 1 kHz sine in one channel reads -3.01 LUFS; in both, 0; 20 dB down, -23.
    EXPECT_NEAR(Loudness::IntegratedLufs(Sine(1000.0, 1.0, 3.0, false)), -3.01, 0.05);
    EXPECT_NEAR(Loudness::IntegratedLufs(Sine(1000.0, 1.0, 3.0)), 0.0, 0.05);
    EXPECT_NEAR(Loudness::IntegratedLufs(Sine(1000.0, 0.1, 3.0)), -20.0, 0.05);
    EXPECT_EQ(Loudness::IntegratedLufs(AudioBuffer(kSampleRate)), -70.0);
}

// White noise is almost all above 300 Hz; a 60 Hz bass tone is gone there, as on a phone;
// the 1-4 kHz band keeps a 2 kHz tone and drops a 9 kHz one.
// A short blip reads by its loudest 400 ms, not gated away.
TEST(Loudness, MeasuresBandsAndShortSounds) {
    Random random(5);
    AudioBuffer noise(3 * kSampleRate);
    for (std::size_t i = 0; i < noise.Frames(); ++i)
        noise.left[i] = noise.right[i] = 0.1f * random.Bipolar();
    const double full = Loudness::IntegratedLufs(noise);
    EXPECT_NEAR(Loudness::IntegratedLufs(Loudness::Band(noise, 300.0, 0.0)), full, 0.3);
    const AudioBuffer mid = Sine(2000.0, 0.5, 3.0), high = Sine(9000.0, 0.5, 3.0);
    EXPECT_NEAR(Loudness::IntegratedLufs(Loudness::Band(mid, 1000.0, 4000.0)),
                Loudness::IntegratedLufs(mid) - 1.0, 0.2);  // each slope takes 0.5 dB an octave out
    EXPECT_LT(Loudness::IntegratedLufs(Loudness::Band(high, 1000.0, 4000.0)),
              Loudness::IntegratedLufs(high) - 20.0);
    const AudioBuffer bass = Sine(60.0, 0.5, 3.0);
    EXPECT_LT(Loudness::IntegratedLufs(Loudness::Band(bass, 300.0, 0.0)),
              Loudness::IntegratedLufs(bass) - 40.0);
    const AudioBuffer blip = Sine(1000.0, 0.5, 0.1);
    EXPECT_NEAR(Loudness::MaxMomentaryLufs(blip),
                Loudness::IntegratedLufs(Sine(1000.0, 0.5, 3.0)) + 10.0 * std::log10(0.1 / 0.4),
                0.2);
}

// Gating ignores silence: four times as long with silence reads within half a unit of the
// sine alone (only the blocks across the edge count), where a plain average would fall 6 dB.
TEST(Loudness, GatesOutSilence) {
    AudioBuffer gappy = Sine(1000.0, 0.5, 2.0);
    gappy.Resize(gappy.Frames() * 4);
    EXPECT_NEAR(Loudness::IntegratedLufs(gappy), Loudness::IntegratedLufs(Sine(1000.0, 0.5, 2.0)),
                0.5);
}

}  // namespace
}  // namespace cadence::synth
