/*
 * Synthesises one drum hit as a stereo buffer with the same signal in both channels. Render picks
 * a function by the patch's kind; that function sizes the buffer from the patch's length and fills
 * it frame by frame, and Render then scales it by velocity. Oscillators, filters and sweeps carry
 * state from one sample to the next, so samples have to be computed in order from frame 0. Noise
 * comes from the caller's random generator, so the draws one hit makes shift what later hits
 * receive.
 */
#include "tools/synth/voices/DrumVoice.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "tools/synth/dsp/Biquad.h"
#include "tools/synth/dsp/Oscillator.h"
#include "tools/synth/dsp/Svf.h"

namespace cadence::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Truncates, so the last frame's time stays below the length and fades of the form 1 - t / length
// end just above zero.
std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

// Starts at 1, falls to about 0.37 after tau seconds and 0.05 after three times tau. It does not
// reach zero, so several sounds also multiply by a linear fade to end without a click.
double Decay(double t, double tau) {
    return std::exp(-t / tau);
}

// Sine whose frequency falls exponentially from `from` to `to`: the body of kicks and toms.
class Sweep {
public:
    Sweep(double from, double to, double tau) : from_(from), to_(to), tau_(tau) {}
    // Adds up phase in cycles instead of taking the sine of hz times t, because with a moving
    // frequency that product would give the wrong pitch. Call it once per sample; t sets the
    // frequency alone.
    double Next(double t) {
        const double hz = to_ + (from_ - to_) * Decay(t, tau_);
        const double out = std::sin(kTwoPi * phase_);
        phase_ += hz / kSampleRate;
        phase_ -= std::floor(phase_);
        return out;
    }

private:
    double from_, to_, tau_;
    double phase_ = 0.0;
};

// Six square waves at unrelated frequencies: the metallic ring of hats and cymbals.
class Metal {
public:
    explicit Metal(double tune) {
        static constexpr std::array<double, 6> kRatios = {2.0, 3.0, 4.16, 5.43, 6.79, 8.21};
        for (std::size_t i = 0; i < oscillators_.size(); ++i) {
            oscillators_[i] = Oscillator(Wave::Square, 0.13 * static_cast<double>(i));
            hz_[i] = 205.0 * tune * kRatios[i];
        }
    }
    double Next() {
        double sum = 0.0;
        for (std::size_t i = 0; i < oscillators_.size(); ++i)
            sum += oscillators_[i].Next(hz_[i]);
        return sum / 6.0;
    }

private:
    std::array<Oscillator, 6> oscillators_;
    std::array<double, 6> hz_{};
};

// Noise that holds each random value for `hold` samples: the buzzy noise channel of old
// sound chips.
class ChipNoise {
public:
    ChipNoise(Random& random, int hold) : random_(random), hold_(hold) {}
    double Next() {
        // With hold 3, samples 0, 3 and 6 draw a new sign and the others repeat it. The first call
        // draws, so the initial 0 is not heard; hold is a divisor and must not be 0.
        if (count_++ % hold_ == 0) value_ = random_.Uniform() < 0.5 ? -1.0 : 1.0;
        return value_;
    }

private:
    Random& random_;
    int hold_;
    int count_ = 0;
    double value_ = 0.0;
};

// Rounds to steps of 1 / levels: with 8 levels 0.3 becomes 2.4, then 2, then 0.25, and anything
// nearer zero than 1/16 turns silent.
double Crush(double x, double levels) {
    return std::round(x * levels) / levels;
}

AudioBuffer Kick(const DrumPatch& p, Random& random) {
    const double length = 0.42 * p.length;
    AudioBuffer out(Frames(length));
    Sweep body(170.0 * p.tune + 60.0 * p.tone, 47.0 * p.tune, 0.032);
    Biquad clickFilter = Biquad::HighPass(1800.0, 0.7);
    const double drive = 1.0 + 1.5 * p.drive + 0.8 * p.tone;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double amp = Decay(t, length * 0.38) * (1.0 - t / length);
        const double click =
            clickFilter.Process(random.Bipolar()) * Decay(t, 0.0025) * (0.15 + 0.5 * p.tone);
        // Dividing by tanh(drive) maps an input of 1 back to 1 whatever the drive. The 1.0 in
        // drive keeps this divisor away from zero when the patch adds none.
        const double x = std::tanh(drive * (body.Next(t) * amp + click)) / std::tanh(drive);
        out.left[i] = out.right[i] = static_cast<float>(x);
    }
    return out;
}

AudioBuffer Snare(const DrumPatch& p, Random& random) {
    const double length = 0.28 * p.length;
    AudioBuffer out(Frames(length));
    Sweep low(240.0 * p.tune, 180.0 * p.tune, 0.02);
    Sweep high(420.0 * p.tune, 330.0 * p.tune, 0.02);
    Svf noiseFilter(Svf::Mode::BandPass);
    noiseFilter.Set(3000.0 + 3000.0 * p.tone, 0.3);
    Biquad air = Biquad::HighPass(900.0, 0.7);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double body = (0.6 * low.Next(t) + 0.3 * high.Next(t)) * Decay(t, 0.045);
        // Two draws per sample give the band-passed and high-passed parts independent noise. This
        // tail follows the patch length, while the body above has a fixed 45 ms decay.
        const double noise =
            (noiseFilter.Process(random.Bipolar()) * 1.6 + air.Process(random.Bipolar()) * 0.5) *
            Decay(t, length * 0.3) * (1.0 - t / length);
        // Tone shifts the balance: 0 gives 0.9 body and 0.5 noise, 1 gives 0.5 body and 1.0 noise.
        const double x = (0.9 - 0.4 * p.tone) * body + (0.5 + 0.5 * p.tone) * noise;
        out.left[i] = out.right[i] = static_cast<float>(std::tanh(1.4 * x));
    }
    return out;
}

AudioBuffer Clap(const DrumPatch& p, Random& random) {
    const double length = 0.3 * p.length;
    AudioBuffer out(Frames(length));
    Svf filter(Svf::Mode::BandPass);
    filter.Set(1300.0 * p.tune, 0.45);
    static constexpr std::array<double, 4> kBursts = {0.0, 0.009, 0.018, 0.027};
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Takes the loudest envelope and not the sum, so overlapping bursts do not pile up. At 9
        // ms the first has fallen to about 0.22 when the second restarts at 1.
        double amp = 0.0;
        for (double start : kBursts)
            if (t >= start) amp = std::max(amp, Decay(t - start, 0.006));
        // The tail starts with the last burst at 0.7; at length 1 it becomes the louder of the two
        // about 2.3 ms later.
        if (t >= kBursts.back())
            amp = std::max(amp, 0.7 * Decay(t - kBursts.back(), length * 0.25));
        const double x = filter.Process(random.Bipolar()) * amp * 2.2;
        out.left[i] = out.right[i] = static_cast<float>(std::tanh(x));
    }
    return out;
}

// Expects a length already scaled by the patch, as Render passes it, unlike ChipNoiseHit, which
// scales its own.
AudioBuffer Cymbal(const DrumPatch& p, Random& random, double length, double cut, double metal) {
    AudioBuffer out(Frames(length));
    Metal ring(p.tune);
    Biquad highPass1 = Biquad::HighPass(cut, 0.7);
    Biquad highPass2 = Biquad::HighPass(cut, 0.7);
    Biquad brightness = Biquad::HighShelf(9000.0, 0.7, -6.0 + 8.0 * p.tone);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double amp = Decay(t, length * 0.22) * (1.0 - t / length);
        const double raw = metal * ring.Next() + (1.0 - metal) * random.Bipolar();
        const double x =
            brightness.Process(highPass2.Process(highPass1.Process(static_cast<float>(raw)))) * amp;
        out.left[i] = out.right[i] = static_cast<float>(x * 1.4);
    }
    return out;
}

AudioBuffer Rim(const DrumPatch& p, Random& random) {
    AudioBuffer out(Frames(0.06 * p.length));
    Oscillator tone(Wave::Triangle);
    Biquad click = Biquad::HighPass(3000.0, 0.7);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Both decays are fixed, so the patch length sets where the sound stops and not how fast
        // it fades.
        const double x = tone.Next(1650.0 * p.tune) * Decay(t, 0.012) * 0.7 +
                         click.Process(random.Bipolar()) * Decay(t, 0.003) * 0.6;
        out.left[i] = out.right[i] = static_cast<float>(x);
    }
    return out;
}

AudioBuffer Shaker(const DrumPatch& p, Random& random) {
    const double length = 0.11 * p.length;
    AudioBuffer out(Frames(length));
    Svf filter(Svf::Mode::BandPass);
    filter.Set(6500.0 * p.tune, 0.3);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A 12 ms linear rise softens the start: at 6 ms the first factor is 0.5. The decay
        // already runs during the rise.
        const double amp = std::min(1.0, t / 0.012) * Decay(t, length * 0.3) * (1.0 - t / length);
        const double x = filter.Process(random.Bipolar()) * amp * 1.5;
        out.left[i] = out.right[i] = static_cast<float>(x);
    }
    return out;
}

AudioBuffer Tom(const DrumPatch& p, Random& random) {
    const double length = 0.4 * p.length;
    AudioBuffer out(Frames(length));
    Sweep body(160.0 * p.tune, 105.0 * p.tune, 0.06);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double x = body.Next(t) * Decay(t, length * 0.3) * (1.0 - t / length) +
                         random.Bipolar() * Decay(t, 0.004) * 0.1;
        out.left[i] = out.right[i] = static_cast<float>(x * 0.9);
    }
    return out;
}

AudioBuffer ChipKick(const DrumPatch& p) {
    const double length = 0.16 * p.length;
    AudioBuffer out(Frames(length));
    Oscillator square(Wave::Square);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = 45.0 * p.tune + 180.0 * p.tune * Decay(t, 0.025);
        // Fades before rounding, so the level falls in steps: a square at full level starts at
        // 0.8, which rounds to 0.75.
        const double x = Crush(square.Next(hz) * 0.8 * (1.0 - t / length), 8.0);
        out.left[i] = out.right[i] = static_cast<float>(x);
    }
    return out;
}

AudioBuffer ChipNoiseHit(const DrumPatch& p, Random& random, double length, int hold) {
    AudioBuffer out(Frames(length * p.length));
    ChipNoise noise(random, hold);
    const double total = length * p.length;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double x =
            Crush(noise.Next() * 0.6 * Decay(t, total * 0.35) * (1.0 - t / total), 8.0);
        out.left[i] = out.right[i] = static_cast<float>(x);
    }
    return out;
}

}  // namespace

AudioBuffer DrumVoice::Render(const DrumPatch& patch, float velocity, Random& random) {
    AudioBuffer out;
    // No default case, so compilers that check enum switches can warn when a new kind is missing
    // here.
    switch (patch.kind) {
        case DrumKind::Kick:
            out = Kick(patch, random);
            break;
        case DrumKind::Snare:
            out = Snare(patch, random);
            break;
        case DrumKind::Clap:
            out = Clap(patch, random);
            break;
        case DrumKind::Hat:
            out = Cymbal(patch, random, 0.07 * patch.length, 7000.0, 0.55);
            break;
        case DrumKind::OpenHat:
            out = Cymbal(patch, random, 0.42 * patch.length, 6500.0, 0.55);
            break;
        case DrumKind::Crash:
            out = Cymbal(patch, random, 2.2 * patch.length, 3500.0, 0.35);
            break;
        case DrumKind::Rim:
            out = Rim(patch, random);
            break;
        case DrumKind::Shaker:
            out = Shaker(patch, random);
            break;
        case DrumKind::Tom:
            out = Tom(patch, random);
            break;
        case DrumKind::ChipKick:
            out = ChipKick(patch);
            break;
        case DrumKind::ChipSnare:
            out = ChipNoiseHit(patch, random, 0.16, 3);
            break;
        case DrumKind::ChipHat:
            out = ChipNoiseHit(patch, random, 0.045, 1);
            break;
    }
    // Velocity scales the finished sound, so it changes loudness and not timbre.
    out.Scale(velocity);
    return out;
}

}  // namespace cadence::synth
