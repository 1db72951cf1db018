/*
 * Synthesises named sound effects as stereo buffers built from gliding tones, filtered noise, drum
 * hits and preset notes. A recipe allocates a buffer, mixes its parts in with Place and, in many
 * cases, ends in WithReverb, which lengthens it. Render finds the recipe by name in a table, runs
 * it and then sets the level, so gains inside a recipe mostly matter relative to each other; the
 * background loop skips that last step. Recipes that need noise seed their own Random with a
 * constant, so effects share no random state, but reordering the draws within one changes its
 * sound.
 */
#include "tools/synth/sfx/SoundEffects.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "tools/synth/dsp/Biquad.h"
#include "tools/synth/dsp/Loudness.h"
#include "tools/synth/dsp/Oscillator.h"
#include "tools/synth/dsp/Random.h"
#include "tools/synth/dsp/Reverb.h"
#include "tools/synth/dsp/Svf.h"
#include "tools/synth/music/SongParser.h"
#include "tools/synth/music/SongRenderer.h"
#include "tools/synth/voices/DrumVoice.h"
#include "tools/synth/voices/Presets.h"
#include "tools/synth/voices/ToneVoice.h"

namespace cadence::synth {
namespace {

// Rounds to the nearest sample, so a length with no exact binary form, such as 0.3, can't lose a
// sample to truncation. Seconds must not be negative, because the result is unsigned.
std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// Adds `part` into `into` at `at` seconds, panned (-1..1) and scaled.
void Place(AudioBuffer& into, const AudioBuffer& part, double at, float gain, double pan = 0.0) {
    // Equal-power pan, scaled so that the centre is unity: pan 0 gives 45 degrees and a factor of
    // 1 on both sides, pan -1 gives 1.414 left and 0 right. Centred parts therefore keep their
    // level.
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    AudioBuffer panned = part;
    for (std::size_t i = 0; i < panned.Frames(); ++i) {
        panned.left[i] *= static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        panned.right[i] *= static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    }
    into.MixIn(panned, Frames(at), gain);
}

// A tone gliding exponentially from hz0 to hz1, with a linear attack and exponential decay.
AudioBuffer Glide(Wave wave, double hz0, double hz1, double length, double attack, double tau,
                  double pulseWidth = 0.5) {
    AudioBuffer out(Frames(length));
    Oscillator osc(wave);
    osc.SetPulseWidth(pulseWidth);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Equal times cover equal pitch intervals, so halfway through 520 to 70 Hz the tone is at
        // their geometric mean, about 191 Hz. Equal ends hold a steady pitch. Both frequencies
        // must be positive.
        const double hz = hz0 * std::pow(hz1 / hz0, t / length);
        // The decay runs from t = 0, not from the end of the attack, so the peak stays a little
        // under 1. The floor of 0.1 ms keeps a zero attack from dividing by zero.
        const double amp = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t / tau);
        out.left[i] = out.right[i] = static_cast<float>(osc.Next(hz) * amp);
    }
    return out;
}

// Noise through a band-pass gliding from hz0 to hz1, shaped like Glide.
AudioBuffer Whoosh(Random& random, double hz0, double hz1, double length, double attack, double tau,
                   double resonance = 0.4, double flutterHz = 0.0) {
    AudioBuffer out(Frames(length));
    Svf left(Svf::Mode::BandPass), right(Svf::Mode::BandPass);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Retuning every 16 samples spares the cost of doing it for each one, and the glide moves
        // too little in between to matter. The test also holds at i = 0, so both filters are tuned
        // before they process anything.
        if (i % 16 == 0) {
            const double hz = hz0 * std::pow(hz1 / hz0, t / length);
            left.Set(hz, resonance);
            // The right band sits 4% higher and gets its own noise draws below, so the two sides
            // differ and the noise sounds wide.
            right.Set(hz * 1.04, resonance);
        }
        double amp = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t / tau);
        // Swings the level between 0.1 and 1.0, so the noise pulses without ever going silent.
        if (flutterHz > 0.0) amp *= 0.55 + 0.45 * std::sin(2.0 * std::numbers::pi * flutterHz * t);
        // Brings the last 10 ms down to zero, as the exponential decay alone may still be audible
        // at the cut: with 5 ms left the factor is 0.5.
        const double fade = std::min(1.0, (length - t) / 0.01);
        out.left[i] = static_cast<float>(left.Process(random.Bipolar()) * amp * fade);
        out.right[i] = static_cast<float>(right.Process(random.Bipolar()) * amp * fade);
    }
    return out;
}

// Only the preset's tone patch is used, so nothing else the instrument holds reaches the effect.
AudioBuffer Note(const std::string& preset, double midi, double gate, float velocity,
                 Random& random) {
    return ToneVoice::Render(Presets::Builtin().Make(preset, {}).tonePatch, midi, gate, velocity,
                             random);
}

AudioBuffer Hit(DrumKind kind, double tune, double length, double tone, float velocity,
                Random& random) {
    return DrumVoice::Render({kind, tune, length, tone, 0.0}, velocity, random);
}

// The dry signal stays at full level and the wet one is added on top. The buffer grows first to
// give the tail room: a 0.6 s effect with a 0.2 s tail comes out 0.8 s long.
AudioBuffer WithReverb(const AudioBuffer& dry, double amount, double size, double tail) {
    AudioBuffer out = dry;
    out.Resize(dry.Frames() + Frames(tail));
    out.MixIn(Reverb({size, 0.4, 0.01, 300.0}).Process(dry, tail), 0, static_cast<float>(amount));
    return out;
}

// Silence is left alone, since there is no peak to divide by. A peak of 0.5 with a target of -3 dB
// is scaled by 0.708 / 0.5, about 1.42.
void NormalisePeak(AudioBuffer& audio, double peakDb) {
    const float peak = audio.Peak();
    if (peak > 0.0f) audio.Scale(static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak);
}

// Wraps everything after `length` back onto the start, for seamless loops.
void FoldInto(AudioBuffer& audio, double length) {
    const std::size_t end = Frames(length);
    // The modulo lets a tail longer than the loop wrap more than once: with a length of 0.5 s, the
    // sample at 1.2 s lands at 0.2 s. Reads stay at or beyond `end` and writes below it, so
    // nothing is folded twice. The length must round to at least one frame.
    for (std::size_t i = end; i < audio.Frames(); ++i) {
        audio.left[(i - end) % end] += audio.left[i];
        audio.right[(i - end) % end] += audio.right[i];
    }
    audio.Resize(end);
}

// The loudest 400 ms at kEffectLufs, unless that would peak above kEffectCeilingDb.
void NormaliseLoudness(AudioBuffer& audio) {
    // The smaller gain wins. An effect at -20 LUFS peaking at -3 dB wants +4 dB but has only 2 dB
    // of headroom, so it gets +2 and ends at -18 LUFS. Sharp, short effects can thus stay below
    // the loudness target.
    const double gainDb = std::min(SoundEffects::kEffectLufs - Loudness::MaxMomentaryLufs(audio),
                                   SoundEffects::kEffectCeilingDb - Loudness::PeakDbfs(audio));
    audio.Scale(static_cast<float>(std::pow(10.0, gainDb / 20.0)));
}

AudioBuffer Miss() {
    Random random(11);
    AudioBuffer out(Frames(0.9));
    AudioBuffer fall = Glide(Wave::Saw, 520.0, 70.0, 0.6, 0.003, 0.25);
    Svf filter;
    filter.Set(1800.0, 0.3);
    // Glide writes the same signal to both channels, so one filter run over the left serves both.
    // Filtering each side with this one filter would advance its state twice per sample.
    for (std::size_t i = 0; i < fall.Frames(); ++i)
        fall.left[i] = fall.right[i] = filter.Process(fall.left[i]);
    Place(out, fall, 0.0, 0.6);
    Place(out, Glide(Wave::Square, 260.0, 40.0, 0.5, 0.002, 0.18, 0.3), 0.0, 0.25);
    Place(out, Hit(DrumKind::Kick, 0.7, 1.2, 0.6, 1.0f, random), 0.0, 0.9);
    Place(out, Whoosh(random, 2000.0, 300.0, 0.4, 0.002, 0.1, 0.2), 0.0, 0.6);
    // A falling buzz between 1 and 4 kHz, where a phone speaker is loudest, so the miss is
    // heard on one.
    Place(out, Glide(Wave::Square, 1800.0, 1000.0, 0.3, 0.002, 0.12), 0.0, 0.5);
    Place(out, Whoosh(random, 3500.0, 1400.0, 0.25, 0.001, 0.07, 0.35), 0.0, 2.0);
    return WithReverb(out, 0.25, 0.5, 0.4);
}

AudioBuffer Coin() {
    AudioBuffer out(Frames(0.45));
    Place(out, Glide(Wave::Square, 987.77, 987.77, 0.08, 0.001, 0.2), 0.0, 0.35);
    // Starts 5 ms before the 80 ms first note ends, so the step up has no gap. The sine below
    // doubles this note an octave higher.
    Place(out, Glide(Wave::Square, 1318.5, 1318.5, 0.4, 0.001, 0.12), 0.075, 0.35);
    Place(out, Glide(Wave::Sine, 2637.0, 2637.0, 0.3, 0.001, 0.06), 0.075, 0.2);
    return WithReverb(out, 0.15, 0.4, 0.3);
}

AudioBuffer Crash() {
    Random random(23);
    AudioBuffer out(Frames(0.8));
    Place(out, Hit(DrumKind::Kick, 0.8, 1.0, 1.0, 1.0f, random), 0.0, 0.9);
    Place(out, Whoosh(random, 900.0, 500.0, 0.35, 0.001, 0.08, 0.3), 0.0, 1.4);
    Place(out, Hit(DrumKind::Crash, 1.3, 0.3, 0.8, 0.8f, random), 0.0, 0.7);
    // The FM ratio is not a whole number, so the sidebands miss the harmonic series and the tone
    // sounds like struck metal rather than a musical note. One patch serves both the low clank and
    // the high ring.
    TonePatch clank;
    clank.wave1 = Wave::Sine;
    clank.fmRatio = 1.41;
    clank.fmIndex = 3.0;
    clank.fmDecay = 0.08;
    clank.filter = false;
    clank.amp = {0.001, 0.35, 0.0, 0.1};
    Place(out, ToneVoice::Render(clank, 52.0, 0.3, 1.0f, random), 0.0, 0.5);
    // The ring of the struck barrier, in the band a phone speaker plays.
    Place(out, ToneVoice::Render(clank, 90.0, 0.2, 1.0f, random), 0.0, 0.8);
    Place(out, Whoosh(random, 3000.0, 1500.0, 0.2, 0.001, 0.05, 0.4), 0.0, 3.0);
    return out;
}

AudioBuffer Split() {
    Random random(31);
    AudioBuffer out(Frames(0.6));
    // Both tones start together at 660 Hz and move a fifth apart from it, the left down to 440 and
    // the right up to 990. Each has a factor of 1.5, so the split is symmetrical to the ear. A pan
    // of 0.8 leaves about 0.22 of each in the opposite channel.
    Place(out, Glide(Wave::Triangle, 660.0, 440.0, 0.45, 0.004, 0.2), 0.0, 0.45, -0.8);
    Place(out, Glide(Wave::Triangle, 660.0, 990.0, 0.45, 0.004, 0.2), 0.0, 0.45, 0.8);
    Place(out, Whoosh(random, 1500.0, 7000.0, 0.4, 0.05, 0.2, 0.3), 0.0, 1.0);
    return WithReverb(out, 0.2, 0.5, 0.3);
}

AudioBuffer Fanfare(bool success) {
    Random random(success ? 41 : 43);
    AudioBuffer out(Frames(2.2));
    if (success) {
        // C major arpeggio up to a held chord, bells on top.
        const double notes[] = {72, 76, 79, 84};
        // Notes start at 0, 0.09, 0.18 and 0.27 s, moving from left to right. The chord at 0.36 s
        // falls on the next step, so changing the spacing means moving the chord too.
        for (int i = 0; i < 4; ++i)
            Place(out, Note("pluck_bell", notes[i], 0.3, 0.9f, random), 0.09 * i, 0.7,
                  -0.3 + 0.2 * i);
        for (double midi : {60.0, 64.0, 67.0, 72.0})
            Place(out, Note("brass", midi, 1.0, 0.9f, random), 0.36, 0.5);
        Place(out, Whoosh(random, 5000.0, 12000.0, 1.2, 0.2, 0.5, 0.2), 0.36, 0.25);
    } else {
        // Four falling brass notes, the last one sagging with a wide vibrato.
        const double notes[] = {67, 66, 65};
        // Starts at 0, 0.32 and 0.64 s; the sagging note and its bass at 0.96 s are the fourth
        // step of the same rhythm.
        for (int i = 0; i < 3; ++i)
            Place(out, Note("brass", notes[i], 0.26, 0.9f, random), 0.32 * i, 0.8);
        // A copy, so the wide vibrato doesn't reach the built-in preset or the success chord that
        // uses it.
        TonePatch sag = Presets::Builtin().Make("brass", {}).tonePatch;
        sag.vibratoCents = 45;
        sag.vibratoRate = 6.0;
        sag.vibratoDelay = 0.1;
        Place(out, ToneVoice::Render(sag, 64.0, 0.9, 0.9f, random), 0.96, 0.8);
        Place(out, Note("bass_upright", 40, 0.9, 0.9f, random), 0.96, 0.6);
    }
    return WithReverb(out, 0.3, 0.7, 0.8);
}

AudioBuffer Countdown() {
    AudioBuffer out(Frames(0.3));
    // The octave above decays faster (0.04 s against 0.07 s) and the square lasts only 50 ms, so
    // the beep starts bright and ends as a plain 880 Hz tone.
    Place(out, Glide(Wave::Sine, 880.0, 880.0, 0.25, 0.001, 0.07), 0.0, 0.7);
    Place(out, Glide(Wave::Sine, 1760.0, 1760.0, 0.2, 0.001, 0.04), 0.0, 0.25);
    Place(out, Glide(Wave::Square, 880.0, 880.0, 0.05, 0.001, 0.01, 0.25), 0.0, 0.15);
    return out;
}

AudioBuffer Click() {
    Random random(53);
    AudioBuffer out(Frames(0.06));
    Place(out, Glide(Wave::Sine, 1500.0, 900.0, 0.05, 0.0005, 0.008), 0.0, 0.8);
    Place(out, Hit(DrumKind::Rim, 1.4, 0.6, 0.5, 0.5f, random), 0.0, 0.5);
    return out;
}

AudioBuffer Star() {
    Random random(61);
    AudioBuffer out(Frames(1.0));
    // The two bells are seven semitones, a fifth, apart and panned to opposite sides, the higher
    // one 70 ms later.
    Place(out, Note("pluck_bell", 88, 0.2, 0.9f, random), 0.0, 0.6, -0.3);
    Place(out, Note("pluck_bell", 95, 0.4, 0.9f, random), 0.07, 0.6, 0.3);
    Place(out, Whoosh(random, 6000.0, 14000.0, 0.6, 0.01, 0.2, 0.1), 0.0, 0.3);
    return WithReverb(out, 0.35, 0.6, 0.6);
}

// Sixteen ticks a second, alternating in pitch; exactly half a second so it loops cleanly.
AudioBuffer ScoreTicks() {
    AudioBuffer out(Frames(0.5));
    // An even number of ticks keeps the alternation going across the seam: the last is high and
    // the first low.
    for (int i = 0; i < 8; ++i) {
        const double hz = i % 2 == 0 ? 1568.0 : 2093.0;
        Place(out, Glide(Wave::Square, hz, hz, 0.05, 0.0005, 0.01, 0.25), i / 16.0, 0.4);
    }
    // The last tick ends at 0.4375 + 0.05 = 0.4875 s, so there is no tail to wrap at these
    // lengths. Longer ticks would spill over and need it.
    FoldInto(out, 0.5);
    return out;
}

// A slow pad with a bell figure; the renderer's loop mode folds the reverb onto the start.
constexpr const char* kBackgroundSong = R"(
title Box Reward Background
tempo 80
seed 77
reverb size=0.9 damping=0.5
delay beats=0.75 feedback=0.45
track pad pad_warm gain=-4 verb=0.5 chorus=0.4
track bell pluck_bell gain=-10 verb=0.6 delay=0.4 octave=5
chords loop
  Cmaj7 Am9 Fmaj7 G6
riff hold
  c---------------
riff sparkle
  1...3...5...3... 5...3...1....... 1...3...5...7... 5...3...2.......
section loop 4 chords=loop
  pad hold
  bell sparkle
)";

AudioBuffer Background() {
    const Song song = SongParser::Parse(kBackgroundSong, "背景声");
    // The options are set by position: loop on, -20 LUFS, and a ceiling of 0.891, about -1 dBFS.
    // Reordering the fields of Options would change their meaning here. Only the audio is
    // returned, as the timeline has pointers to song sections and `song` ends with this function.
    return SongRenderer::Render(song, {true, -20.0, 0.891f}).audio;
}

AudioBuffer ChestOpen() {
    Random random(71);
    AudioBuffer out(Frames(1.6));
    // A creak: a low saw whose pitch wobbles, through a narrow band-pass.
    AudioBuffer creak(Frames(0.32));
    Oscillator saw(Wave::Saw);
    Svf band(Svf::Mode::BandPass);
    band.Set(900.0, 0.7);
    for (std::size_t i = 0; i < creak.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch swings 25 Hz either way seven times a second around a centre that climbs from
        // 70 to about 89 Hz over the creak.
        const double hz = 70.0 + 25.0 * std::sin(2.0 * std::numbers::pi * 7.0 * t) + 60.0 * t;
        // Fades in over 30 ms and out over the last 50 ms. The 0.32 here must match the length of
        // the creak buffer, or the fade would miss its end.
        const double amp = std::min(1.0, t / 0.03) * std::min(1.0, (0.32 - t) / 0.05);
        creak.left[i] = creak.right[i] = static_cast<float>(band.Process(saw.Next(hz)) * amp);
    }
    Place(out, creak, 0.0, 0.8);
    const double notes[] = {84, 88, 91, 96, 100};
    // The bells start at 0.3 s, while the creak is fading out, and climb from left to right 60 ms
    // apart.
    for (int i = 0; i < 5; ++i)
        Place(out, Note("pluck_bell", notes[i], 0.25, 0.8f, random), 0.3 + 0.06 * i, 0.5,
              -0.4 + 0.2 * i);
    Place(out, Whoosh(random, 800.0, 9000.0, 0.8, 0.1, 0.4, 0.3), 0.25, 0.6);
    return WithReverb(out, 0.35, 0.75, 0.8);
}

AudioBuffer CardSpin() {
    Random random(83);
    AudioBuffer out(Frames(0.6));
    // The flutter of 22 Hz gives about twelve pulses in 0.55 s, heard as the card's edge passing
    // again and again.
    Place(out, Whoosh(random, 1200.0, 4000.0, 0.55, 0.04, 0.25, 0.45, 22.0), 0.0, 1.3);
    return WithReverb(out, 0.15, 0.4, 0.2);
}

AudioBuffer ChestLand() {
    Random random(89);
    AudioBuffer out(Frames(0.7));
    Place(out, Hit(DrumKind::Kick, 0.6, 1.3, 0.4, 1.0f, random), 0.0, 1.0);
    // Comes 5 ms after the kick, too close to be heard as a second hit, so it thickens the thud.
    Place(out, Hit(DrumKind::Tom, 0.8, 0.6, 0.5, 0.6f, random), 0.005, 0.6);
    Place(out, Whoosh(random, 400.0, 150.0, 0.3, 0.001, 0.06, 0.2), 0.0, 1.2);
    // The knock of the lid and the rattle of coins inside, heard on a phone speaker.
    Place(out, Hit(DrumKind::Rim, 0.7, 1.0, 0.5, 1.0f, random), 0.0, 1.4);
    Place(out, Whoosh(random, 2600.0, 1200.0, 0.25, 0.001, 0.06, 0.4), 0.0, 3.5);
    return out;
}

AudioBuffer CardMove() {
    Random random(97);
    AudioBuffer out(Frames(0.4));
    Place(out, Whoosh(random, 1500.0, 5000.0, 0.35, 0.05, 0.15, 0.3), 0.0, 1.0);
    return out;
}

// Tape spooling backwards: a chirping tone racing upwards with a fast warble, over hiss.
AudioBuffer Rewind() {
    Random random(101);
    AudioBuffer out(Frames(1.1));
    AudioBuffer chirp(Frames(1.0));
    Oscillator saw(Wave::Saw);
    Svf filter;
    filter.Set(3500.0, 0.3);
    for (std::size_t i = 0; i < chirp.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double warble = 1.0 + 0.25 * std::sin(2.0 * std::numbers::pi * 28.0 * t);
        // The centre rises twelvefold in one second, from 180 to 2160 Hz, and the warble moves it
        // 25% either way, 28 times a second. The glide relies on the chirp being 1 s long, as does
        // the fade-out below.
        const double hz = 180.0 * std::pow(12.0, t) * warble;
        const double amp = std::min(1.0, t / 0.05) * std::min(1.0, (1.0 - t) / 0.08);
        chirp.left[i] = chirp.right[i] = static_cast<float>(filter.Process(saw.Next(hz)) * amp);
    }
    Place(out, chirp, 0.0, 0.5);
    Place(out, Whoosh(random, 3000.0, 6000.0, 1.0, 0.05, 0.8, 0.1, 14.0), 0.0, 0.5);
    return out;
}

AudioBuffer Calibration() {
    AudioBuffer out(Frames(SoundEffects::kCalibrationLength));
    // Sine phases start at zero, so the click rises from silence at the beat sample itself.
    AudioBuffer click(Frames(0.08));
    // Each oscillator keeps its own phase, so the two pitches need one each.
    Oscillator body(Wave::Sine), overtone(Wave::Sine);
    Random random(103);
    Biquad air = Biquad::HighPass(4000.0, 0.7);
    for (std::size_t i = 0; i < click.Frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // There is no attack ramp, because the onset marks the beat and must stay sharp. The noise
        // dies first (1.5 ms), then the overtone (6 ms), leaving the 1 kHz body (12 ms).
        const double x = 0.7 * body.Next(1000.0) * std::exp(-t / 0.012) +
                         0.3 * overtone.Next(2500.0) * std::exp(-t / 0.006) +
                         0.4 * air.Process(random.Bipolar()) * std::exp(-t / 0.0015);
        click.left[i] = click.right[i] = static_cast<float>(x);
    }
    // Placed by the public constant, so a change to the beat time moves the click with it. The
    // offset applies to the first sample of the click, so silence added at its front would make it
    // late.
    out.MixIn(click, Frames(SoundEffects::kCalibrationBeat));
    return out;
}

// Built once, on the first call, and then shared read-only. The keys are matched byte for byte, so
// their exact spelling, `gameSucces` included, is part of the interface. The map orders them by
// their bytes, not as listed here.
const std::map<std::string, std::function<AudioBuffer()>>& Table() {
    static const std::map<std::string, std::function<AudioBuffer()>> kTable = {
        {"miss", Miss},
        {"coin", Coin},
        {"撞击音效", Crash},
        {"球过线分开", Split},
        {"gameFail", [] { return Fanfare(false); }},
        {"gameSucces", [] { return Fanfare(true); }},
        {"daojishi", Countdown},
        {"btnClick", Click},
        {"star", Star},
        {"计分", ScoreTicks},
        {"背景声", Background},
        {"宝箱打开", ChestOpen},
        {"卡片旋转", CardSpin},
        {"宝箱落地", ChestLand},
        {"卡片移动", CardMove},
        {"倒带", Rewind},
        {SoundEffects::kCalibrationName, Calibration},
    };
    return kTable;
}

}  // namespace

// Leaves out the calibration clip, which Render still accepts by name. The order is the map's, so
// it is the same on each call.
std::vector<std::string> SoundEffects::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Table())
        if (name != kCalibrationName) names.push_back(name);
    return names;
}

std::optional<AudioBuffer> SoundEffects::Render(const std::string& name) {
    const auto it = Table().find(name);
    if (it == Table().end()) return std::nullopt;
    // The recipe runs anew on each call and nothing is cached, so a caller that needs the effect
    // repeatedly should keep the buffer.
    AudioBuffer audio = it->second();
    // The background loop is already at its loudness and the calibration click is a timing
    // reference; every other effect is set by its loudness, so none jumps out of the mix.
    if (name == kCalibrationName)
        NormalisePeak(audio, -3.0);
    else if (name != "背景声")
        NormaliseLoudness(audio);
    return audio;
}

}  // namespace cadence::synth
