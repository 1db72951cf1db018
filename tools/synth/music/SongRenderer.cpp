/*
 * Renders a Song to finished stereo audio. The arranger's timeline sets the length, then tracks
 * are rendered one by one into a music or a drum bus and, by their settings, into reverb and delay
 * sends. Sweeps, crashes and risers follow, after which the buses and the processed sends are
 * summed. The master is coloured, balanced for small speakers, folded into a loop or faded, and
 * brought to the target loudness. These stages work in place on shared buffers of frames_ samples,
 * so their order in Run is part of the sound.
 */
#include "tools/synth/music/SongRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "tools/synth/dsp/Biquad.h"
#include "tools/synth/dsp/Chorus.h"
#include "tools/synth/dsp/EchoDelay.h"
#include "tools/synth/dsp/Limiter.h"
#include "tools/synth/dsp/Loudness.h"
#include "tools/synth/dsp/Random.h"
#include "tools/synth/dsp/Reverb.h"
#include "tools/synth/dsp/Svf.h"
#include "tools/synth/music/Arranger.h"
#include "tools/synth/voices/DrumVoice.h"
#include "tools/synth/voices/ToneVoice.h"

namespace cadence::synth {
namespace {

constexpr double kTail = 3.0;  // s rendered after the last bar for releases and reverb

// Amplitude, not power: 20 dB is a factor of 10, and -6 dB about 0.5.
float DbToGain(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

double Get(const std::map<std::string, double>& values, const std::string& key, double fallback) {
    const auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

// Track settings are kept as text, so they are converted on use. strtod gives 0 for text that does
// not start with a number.
double Param(const Song::Track& track, const std::string& key, double fallback) {
    const auto it = track.params.find(key);
    return it == track.params.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

// Left and right run on their own copies of the design, so that the filter history of one channel
// does not leak into the other.
void Filter(AudioBuffer& buffer, const Biquad& design) {
    Biquad left = design, right = design;
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        buffer.left[i] = left.Process(buffer.left[i]);
        buffer.right[i] = right.Process(buffer.right[i]);
    }
}

class Mixdown {
public:
    Mixdown(const Song& song, const SongRenderer::Options& options)
        : song_(song),
          options_(options),
          timeline_(Arranger::Arrange(song)),
          frames_(static_cast<std::size_t>(timeline_.musicEnd) +
                  static_cast<std::size_t>(kTail * kSampleRate)),
          music_(frames_),
          drums_(frames_),
          reverbSend_(frames_),
          delaySend_(frames_) {}

    // Meant to be called once: it changes the buses in place and moves the timeline into the
    // result. The duck curve has to come first because RenderTrack reads it.
    SongRenderer::Result Run() {
        BuildDuckCurve();
        for (std::size_t t = 0; t < timeline_.tracks.size(); ++t)
            RenderTrack(t);
        SweepMusic();
        RenderEffects();
        AudioBuffer master = music_;
        master.MixIn(drums_, 0);
        master.MixIn(Reverb(ReverbSettings()).Process(reverbSend_, 0.0), 0);
        master.MixIn(EchoDelay(DelaySettings()).Process(delaySend_, 0.0), 0);
        // Brings the sum back to frames_ samples, whatever length the effects returned.
        master.Resize(frames_);
        MasterColour(master);
        BalanceForSmallSpeakers(master);
        if (options_.loop) {
            FoldTail(master);
        } else {
            ApplyFades(master);
        }
        SongRenderer::Result result;
        // Levels are relative to the mix before normalising: a track with a quarter of the mix's
        // power shows as about -6 dB. The floor of 1e-20 avoids the logarithm of zero for a silent
        // track. Without measureTracks, trackPower_ is empty and so is the list.
        const double mixPower = options_.measureTracks ? Power(master) : 1.0;
        for (double power : trackPower_)
            result.trackLevels.push_back(
                10.0 * std::log10(std::max(power, 1e-20) / std::max(mixPower, 1e-20)));
        result.audio = Normalise(master);
        // A loop must keep its exact musical length, so its end is not trimmed.
        if (!options_.loop) TrimSilence(result.audio);
        result.lufs = Loudness::IntegratedLufs(result.audio);
        result.peakDb = Loudness::PeakDbfs(result.audio);
        // Moved last, since the fold and the fades above still read the timeline.
        result.timeline = std::move(timeline_);
        return result;
    }

private:
    // Gain that dips with every kick and recovers within most of a beat.
    void BuildDuckCurve() {
        duck_.assign(frames_, 1.0f);
        // Three quarters of a beat: 0.375 s at 120 BPM.
        const double recover = 0.75 * 60.0 / song_.tempo * kSampleRate;
        // The dip takes 4 ms to open instead of jumping, which would click.
        const double attack = 0.004 * kSampleRate;
        for (const Timeline::Note& note : timeline_.notes) {
            if (timeline_.tracks[static_cast<std::size_t>(note.track)].instrument.role != "kick")
                continue;
            for (std::size_t k = 0; k < static_cast<std::size_t>(recover); ++k) {
                const std::size_t i = static_cast<std::size_t>(note.start) + k;
                if (i >= frames_) break;
                // x runs from 0 to 1 over the recovery and is smoothed at both ends. Halfway, a
                // kick of velocity 0.8 still dips by 0.4, leaving a gain of 0.6.
                const double x = static_cast<double>(k) / recover;
                const double smooth = x * x * (3.0 - 2.0 * x);
                const double dip =
                    (1.0 - smooth) * std::min(1.0, static_cast<double>(k) / attack) * note.velocity;
                // Where two kicks overlap, the deeper dip wins; they do not multiply.
                duck_[i] = std::min(duck_[i], static_cast<float>(1.0 - dip));
            }
        }
    }

    void RenderTrack(std::size_t index) {
        const Timeline::TrackInfo& info = timeline_.tracks[index];
        // The same index is used for both lists, so timeline_.tracks has to be in the order of
        // song_.tracks.
        const Song::Track& source = song_.tracks[index];
        AudioBuffer bus(frames_);
        std::uint64_t count = 0;
        for (const Timeline::Note& note : timeline_.notes) {
            if (static_cast<std::size_t>(note.track) != index) continue;
            // The generator is seeded from song seed, track index and the note's count within its
            // track. Rendering again gives the same numbers, and adding notes to one track does
            // not disturb the random values of another.
            Random random(song_.seed * 1000003ULL + index * 7777ULL + (++count) * 31ULL);
            const AudioBuffer voice =
                info.instrument.drum
                    ? DrumVoice::Render(info.instrument.drumPatch, note.velocity, random)
                    : ToneVoice::Render(info.instrument.tonePatch, note.midi,
                                        timeline_.Seconds(note.end - note.start), note.velocity,
                                        random);
            bus.MixIn(voice, static_cast<std::size_t>(note.start));
        }
        // The loops below index frames_ samples, so the bus must have that length even if a voice
        // rings past the end.
        bus.Resize(frames_);

        // A frequency of 0, also the fallback, leaves the filter out.
        if (const double lowCut = Param(source, "lowcut", 0.0); lowCut > 0.0)
            Filter(bus, Biquad::HighPass(lowCut, 0.707));
        if (const double highCut = Param(source, "highcut", 0.0); highCut > 0.0)
            Filter(bus, Biquad::LowPass(highCut, 0.707));
        if (const double chorus = Param(source, "chorus", 0.0); chorus > 0.0)
            Chorus({chorus, 0.35, 0.003, 0.012}).Process(bus);

        const double pan = std::clamp(Param(source, "pan", 0.0), -1.0, 1.0);
        // Constant-power panning: the angle runs from 0 to a quarter turn. With the factor of
        // sqrt(2), the centre gives 1.0 on both sides, and hard left gives 1.41 and 0.
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        const float gain = DbToGain(Param(source, "gain", 0.0));
        const float gainLeft = gain * static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        const float gainRight = gain * static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
        const float duck = static_cast<float>(Param(source, "duck", 0.0));
        for (std::size_t i = 0; i < frames_; ++i) {
            // `duck` scales how much of the dip applies: with a curve value of 0.4 and duck 0.5
            // the gain is 0.7; with duck 0 it stays 1.
            const float d = 1.0f - duck * (1.0f - duck_[i]);
            bus.left[i] *= gainLeft * d;
            bus.right[i] *= gainRight * d;
        }
        // Measured after gain, pan and ducking, so it is the track's power as it enters the mix.
        // Values are added in track order.
        if (options_.measureTracks) trackPower_.push_back(Power(bus));
        const bool drum = info.instrument.drum;
        (drum ? drums_ : music_).MixIn(bus, 0);
        // The sends take the finished bus, so lowering a track's gain lowers its reverb and echo
        // too. They are filled before SweepMusic, which filters music_ alone.
        if (const double verb = Param(source, "verb", 0.0); verb > 0.0)
            reverbSend_.MixIn(bus, 0, static_cast<float>(verb));
        if (const double echo = Param(source, "delay", 0.0); echo > 0.0)
            delaySend_.MixIn(bus, 0, static_cast<float>(echo));
    }

    // Low-pass over the melodic instruments where a section asks for a sweep (build-ups and
    // muffled intros); elsewhere the filter sits above hearing.
    void SweepMusic() {
        std::vector<float> cutoff(frames_, 19000.0f);
        bool any = false;
        for (const Timeline::SectionSpan& span : timeline_.sections) {
            if (span.source->sweepFrom <= 0.0) continue;
            any = true;
            // Interpolating the logarithm makes the sweep even in pitch: from 200 to 3200 Hz the
            // midpoint is 800 Hz, not 1700.
            const double from = std::log(span.source->sweepFrom),
                         to = std::log(std::max(20.0, span.source->sweepTo));
            for (std::int64_t i = span.start; i < span.end; ++i) {
                const double x = static_cast<double>(i - span.start) /
                                 static_cast<double>(span.end - span.start);
                cutoff[static_cast<std::size_t>(i)] =
                    static_cast<float>(std::exp(from + (to - from) * x));
            }
        }
        // Without a sweep the music skips the filter altogether rather than passing through it at
        // 19 kHz.
        if (!any) return;
        Svf left, right;
        for (std::size_t i = 0; i < frames_; ++i) {
            // The filter is retuned once in 32 samples, steps small enough for a slow sweep and
            // far cheaper than doing it per sample.
            if (i % 32 == 0) {
                left.Set(cutoff[i], 0.15);
                right.Set(cutoff[i], 0.15);
            }
            music_.left[i] = left.Process(music_.left[i]);
            music_.right[i] = right.Process(music_.right[i]);
        }
    }

    // Runs after SweepMusic, so a riser mixed into music_ here is not dulled by the sweep of its
    // own section.
    void RenderEffects() {
        // One generator serves the effects in turn, so changing an early one alters the noise of
        // those after it.
        Random random(song_.seed * 31337ULL + 5ULL);
        for (const Timeline::Effect& effect : timeline_.effects) {
            if (effect.kind == Timeline::Effect::Kind::Crash) {
                DrumPatch crash{DrumKind::Crash, 1.0, 1.0, 0.6, 0.0};
                const AudioBuffer hit = DrumVoice::Render(crash, effect.velocity, random);
                drums_.MixIn(hit, static_cast<std::size_t>(effect.start));
                reverbSend_.MixIn(hit, static_cast<std::size_t>(effect.start), 0.3f);
            } else {
                const AudioBuffer riser = Riser(effect.end - effect.start, random);
                music_.MixIn(riser, static_cast<std::size_t>(effect.start));
                reverbSend_.MixIn(riser, static_cast<std::size_t>(effect.start), 0.4f);
            }
        }
        // Crashes and risers close to the end may reach past it; later stages expect frames_
        // samples.
        drums_.Resize(frames_);
        music_.Resize(frames_);
        reverbSend_.Resize(frames_);
    }

    // White noise through a band-pass rising from 300 Hz to 9 kHz, swelling towards the end.
    static AudioBuffer Riser(std::int64_t length, Random& random) {
        AudioBuffer out(static_cast<std::size_t>(length));
        Svf left(Svf::Mode::BandPass), right(Svf::Mode::BandPass);
        for (std::size_t i = 0; i < out.Frames(); ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(out.Frames());
            if (i % 32 == 0) {
                // Rises evenly in pitch: 300 Hz at the start, about 1640 halfway, 9000 at the end.
                const double hz = 300.0 * std::pow(30.0, x);
                left.Set(hz, 0.75);
                // The slightly higher right filter and the separate noise below make the two
                // channels differ, which sounds wide.
                right.Set(hz * 1.03, 0.75);
            }
            // The last 20 ms ramp down, because the swell is at its loudest there and would
            // otherwise stop with a click.
            const double fadeOut =
                std::min(1.0, static_cast<double>(out.Frames() - i) / (0.02 * kSampleRate));
            const float amp = static_cast<float>(0.05 * x * x * fadeOut);
            out.left[i] = left.Process(random.Bipolar()) * amp;
            out.right[i] = right.Process(random.Bipolar()) * amp;
        }
        return out;
    }

    Reverb::Settings ReverbSettings() const {
        return {Get(song_.reverb, "size", 0.8), Get(song_.reverb, "damping", 0.35),
                Get(song_.reverb, "predelay", 0.015), Get(song_.reverb, "lowcut", 220.0)};
    }

    EchoDelay::Settings DelaySettings() const {
        // Beats become seconds: 0.75 at 120 BPM is 0.375 s.
        return {Get(song_.delay, "beats", 0.75) * 60.0 / song_.tempo,
                Get(song_.delay, "feedback", 0.35), Get(song_.delay, "tone", 4500.0)};
    }

    // Master colour: an optional tape-like low-pass and saturation, and vinyl crackle.
    void MasterColour(AudioBuffer& master) const {
        if (const double highCut = Get(song_.master, "highcut", 0.0); highCut > 0.0)
            Filter(master, Biquad::LowPass(highCut, 0.6));
        if (const double drive = Get(song_.master, "drive", 0.0); drive > 0.0) {
            // Dividing by k leaves quiet samples almost unchanged while loud ones level off at
            // 1/k: drive 0.5 gives k = 3, and a sample of 1.0 comes out at about 0.33.
            const double k = 1.0 + 4.0 * drive;
            for (std::size_t i = 0; i < master.Frames(); ++i) {
                master.left[i] = static_cast<float>(std::tanh(k * master.left[i]) / k);
                master.right[i] = static_cast<float>(std::tanh(k * master.right[i]) / k);
            }
        }
        if (const double crackle = Get(song_.master, "crackle", 0.0); crackle > 0.0) {
            Random random(song_.seed * 104729ULL + 3ULL);
            Svf tone(Svf::Mode::BandPass);
            tone.Set(2500.0, 0.2);
            // Crackle stops with the music. In a loop, noise in the tail would be folded onto the
            // start and double up there.
            const std::size_t end = static_cast<std::size_t>(timeline_.musicEnd);
            float pop = 0.0f;
            for (std::size_t i = 0; i < end; ++i) {
                if (random.Uniform() < 0.0004)
                    pop = static_cast<float>(crackle * 0.25 * random.Uniform());
                const float hiss = static_cast<float>(crackle * 0.004) * random.Bipolar();
                const float x = tone.Process(pop * (random.Uniform() < 0.5 ? -1.0f : 1.0f) + hiss);
                // A pop fades by 0.7 per sample, so after ten samples less than 3% of it is left.
                pop *= 0.7f;
                master.left[i] += x;
                master.right[i] += x;
            }
        }
    }

    // A phone speaker plays nothing below about 300 Hz. Where the band below it carries so
    // much of the loudness that the song would sound faint there, a low shelf takes it down
    // until the part above 300 Hz is within kMaxSpeakerDrop of the full-band loudness, so
    // every song is about as loud on a phone as it is on headphones.
    void BalanceForSmallSpeakers(AudioBuffer& master) const {
        // How many LU quieter the audio becomes when the band below kSpeakerLowHz is taken away.
        const auto drop = [](const AudioBuffer& audio) {
            return Loudness::IntegratedLufs(audio) -
                   Loudness::IntegratedLufs(Loudness::Band(audio, Loudness::kSpeakerLowHz, 0.0));
        };
        if (drop(master) <= options_.maxSpeakerDrop) return;
        // Starts from the untouched master at each trial, so cuts do not add up.
        const auto shelved = [&](double gainDb) {
            AudioBuffer out = master;
            Filter(out, Biquad::LowShelf(Loudness::kSpeakerLowHz, 0.6, gainDb));
            return out;
        };
        // Bisection on the shelf's cut; the drop falls as the cut deepens.
        double gentle = 0.0, deep = -36.0;
        // Eight halvings narrow 36 dB down to about 0.14 dB. `gentle` is a cut that is still too
        // weak and `deep` one that is enough, so `deep` is used at the end; if no trial is enough,
        // it stays at -36.
        for (int step = 0; step < 8; ++step) {
            const double middle = 0.5 * (gentle + deep);
            (drop(shelved(middle)) > options_.maxSpeakerDrop ? gentle : deep) = middle;
        }
        master = shelved(deep);
    }

    // Adds what rings on after the last bar to the start, so the loop's seam carries its own
    // reverb. The remainder wraps a tail longer than the song: one bar at 300 BPM lasts 0.8 s, and
    // 3 s of tail go round nearly four times. `end` must be above zero.
    void FoldTail(AudioBuffer& master) const {
        const std::size_t end = static_cast<std::size_t>(timeline_.musicEnd);
        for (std::size_t i = end; i < master.Frames(); ++i) {
            master.left[(i - end) % end] += master.left[i];
            master.right[(i - end) % end] += master.right[i];
        }
        master.Resize(end);
    }

    void ApplyFades(AudioBuffer& master) const {
        std::vector<float> gain(master.Frames(), 1.0f);
        for (const Timeline::SectionSpan& span : timeline_.sections) {
            if (!span.source->fadeIn && !span.source->fadeOut) continue;
            // A fade in the last section also covers the tail. There x stays at 1, so a fade-out
            // keeps the ringing silent and a fade-in leaves it at full level.
            const std::size_t stop =
                span.end == timeline_.musicEnd ? gain.size() : static_cast<std::size_t>(span.end);
            for (std::size_t i = static_cast<std::size_t>(span.start); i < stop; ++i) {
                const double x =
                    std::min(1.0, static_cast<double>(i - static_cast<std::size_t>(span.start)) /
                                      static_cast<double>(span.end - span.start));
                const double g = span.source->fadeIn ? x : 1.0 - x;
                // Squaring bends the ramp: halfway through, the gain is 0.25.
                gain[i] = static_cast<float>(g * g);
            }
        }
        for (std::size_t i = 0; i < master.Frames(); ++i) {
            master.left[i] *= gain[i];
            master.right[i] *= gain[i];
        }
    }

    // The limiter takes a little loudness away, so the gain is corrected after it, twice.
    AudioBuffer Normalise(const AudioBuffer& master) const {
        const Limiter limiter({options_.ceiling, 0.003, 0.08});
        double gainDb = options_.targetLufs - Loudness::IntegratedLufs(master);
        AudioBuffer out;
        for (int pass = 0; pass < 3; ++pass) {
            // Each pass starts again from the unlimited master with a corrected gain, so limiting
            // is not stacked on limiting.
            out = master;
            out.Scale(DbToGain(gainDb));
            limiter.Process(out);
            gainDb += options_.targetLufs - Loudness::IntegratedLufs(out);
        }
        return out;
    }

    // Ends the file shortly after the last audible sample, with a short fade.
    static void TrimSilence(AudioBuffer& audio) {
        // Searches backwards for a sample of at least 1e-4 (-80 dBFS) in either channel. Up to 0.1
        // s after it is kept; in silent audio `last` reaches 0.
        std::size_t last = audio.Frames();
        while (last > 0 && std::fabs(audio.left[last - 1]) < 1e-4f &&
               std::fabs(audio.right[last - 1]) < 1e-4f)
            --last;
        const std::size_t end =
            std::min(audio.Frames(), last + static_cast<std::size_t>(0.1 * kSampleRate));
        audio.Resize(end);
        const std::size_t fade = std::min(end, static_cast<std::size_t>(0.02 * kSampleRate));
        for (std::size_t k = 0; k < fade; ++k) {
            // k counts back from the end, so the final sample is exactly zero.
            const float g = static_cast<float>(k) / static_cast<float>(fade);
            audio.left[end - 1 - k] *= g;
            audio.right[end - 1 - k] *= g;
        }
    }

    static double Power(const AudioBuffer& buffer) { return Loudness::KWeightedPower(buffer); }

    // A reference, so the song must outlive the Mixdown; Render uses it within a single
    // expression.
    const Song& song_;
    SongRenderer::Options options_;
    std::vector<double> trackPower_;
    // Members are initialised in the order they are declared: frames_ needs timeline_, and the
    // buffers need frames_. Keep them in this order.
    Timeline timeline_;
    std::size_t frames_;
    AudioBuffer music_, drums_, reverbSend_, delaySend_;
    // One gain per frame, 1 where no kick is dipping it.
    std::vector<float> duck_;
};

}  // namespace

SongRenderer::Result SongRenderer::Render(const Song& song, const Options& options) {
    return Mixdown(song, options).Run();
}

}  // namespace cadence::synth
