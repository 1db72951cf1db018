/*
 * Checks sound from the mixer's arithmetic up to the component that game objects use. The mixer
 * tests pull frames by hand and recognise positions by sample value, so they need neither a device
 * nor a clock; the same goes for the headless pull, the decoder and the spectrum. One test opens a
 * real output through SDL's dummy driver, where a second thread does the pulling and the checks
 * depend on elapsed time. The decoder tests measure pitch and onset from the decoded samples
 * instead of comparing them with stored output.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <thread>
#include <variant>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioDecoder.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Mixer.h"
#include "platform/Spectrum.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The mixer tests use this rate for clip and output alike, so one clip frame is one output frame
// and no resampling blurs the expected values.
constexpr int kRate = 48000;

// A clip whose left sample i is i + 1 and right is -(i + 1), scaled: positions can be read
// back from the output.
AudioClipPtr Ramp(std::int64_t frames, float step = 1e-4f, int rate = kRate) {
    // Samples are interleaved, left then right. Counting from 1 keeps the first frame distinct
    // from silence, and the small step keeps the ramp clear of the clamp at 1: 1000 frames at 1e-4
    // peak at 0.1.
    std::vector<float> samples;
    for (std::int64_t i = 0; i < frames; ++i) {
        samples.push_back(static_cast<float>(i + 1) * step);
        samples.push_back(-static_cast<float>(i + 1) * step);
    }
    return std::make_shared<const AudioClip>("ramp", rate, std::move(samples));
}

// The buffer's size tells the mixer how much to produce, two floats per frame; the left sample of
// frame n is out[2 * n].
std::vector<float> MixFrames(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2);
    mixer.Mix(out);
    return out;
}

TEST(MixerTest, PositionFollowsTheFramesPlayedThroughPauseSeekAndLoop) {
    Mixer mixer(kRate);
    const Mixer::SourceId id = mixer.CreateSource();
    mixer.SetClip(id, Ramp(1000));
    mixer.Play(id);
    auto out = MixFrames(mixer, 300);
    EXPECT_EQ(mixer.positionFrames(id), 300);
    EXPECT_FLOAT_EQ(out[0], 1e-4f);
    EXPECT_FLOAT_EQ(out[2 * 299], 300e-4f);

    // A paused source yields silence and keeps its position, so the next frame after Play is the
    // 301st.
    mixer.Pause(id);
    out = MixFrames(mixer, 100);
    EXPECT_EQ(mixer.positionFrames(id), 300);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    mixer.Play(id);
    out = MixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 301e-4f) << "resumes where it paused";

    // From frame 900, 150 frames take the last 100 of the clip and then 50 from its start, which
    // is why the position reads 50.
    mixer.SetTime(id, 900.0 / kRate);
    mixer.SetLoop(id, true);
    out = MixFrames(mixer, 150);
    EXPECT_FLOAT_EQ(out[2 * 99], 1000e-4f) << "last frame of the clip";
    EXPECT_FLOAT_EQ(out[2 * 100], 1e-4f) << "then the first again";
    EXPECT_EQ(mixer.positionFrames(id), 50);
    EXPECT_TRUE(mixer.isPlaying(id));

    mixer.SetLoop(id, false);
    // 950 frames are left, so asking for 2000 runs past the end.
    MixFrames(mixer, 2000);
    EXPECT_FALSE(mixer.isPlaying(id)) << "a clip without loop ends";
    mixer.Play(id);
    EXPECT_EQ(mixer.positionFrames(id), 0) << "and Play starts it over";
}

TEST(MixerTest, VolumeMuteOneShotsAndGlobalPause) {
    Mixer mixer(kRate);
    const Mixer::SourceId id = mixer.CreateSource();
    mixer.SetClip(id, Ramp(100));
    mixer.SetVolume(id, 0.5f);
    mixer.Play(id);
    mixer.PlayOneShot(id, Ramp(10), 2.0f);
    mixer.PlayOneShot(id, Ramp(10), 2.0f);
    // Frame 4 of a ramp holds 5e-4: the music adds 2.5e-4 and each one-shot 5e-4, 12.5e-4
    // together.
    auto out = MixFrames(mixer, 5);
    // 0.5 × music + two one-shots at 0.5 × 2.
    EXPECT_FLOAT_EQ(out[2 * 4], 0.5f * 5e-4f + 2 * 5e-4f);
    EXPECT_EQ(mixer.oneShotCount(), 2u);
    // 15 frames have now been mixed, past the end of the 10-frame one-shots but not of the music.
    // The muted frame below makes it 16.
    MixFrames(mixer, 10);
    EXPECT_EQ(mixer.oneShotCount(), 0u) << "finished one-shots are dropped";

    mixer.SetMute(id, true);
    out = MixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_EQ(mixer.positionFrames(id), 16) << "a muted source still advances";

    mixer.SetPaused(true);
    MixFrames(mixer, 10);
    EXPECT_EQ(mixer.positionFrames(id), 16) << "the global pause holds every source";
    mixer.SetPaused(false);

    mixer.PlayOneShot(id, Ramp(10), 1.0f);
    mixer.Stop(id);
    EXPECT_EQ(mixer.oneShotCount(), 0u) << "Stop ends the source's one-shots";
    EXPECT_EQ(mixer.positionFrames(id), 0);
}

TEST(MixerTest, LoudSumsAreClampedAndDestroyedIdsReachNothing) {
    Mixer mixer(kRate);
    const Mixer::SourceId a = mixer.CreateSource();
    // Ten stereo frames at 0.8: the source and its one-shot sum to 1.6, which has to come out as
    // 1.
    auto loud = std::make_shared<const AudioClip>("loud", kRate, std::vector<float>(20, 0.8f));
    mixer.SetClip(a, loud);
    mixer.Play(a);
    mixer.PlayOneShot(a, loud, 1.0f);
    auto out = MixFrames(mixer, 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f);

    mixer.DestroySource(a);
    const Mixer::SourceId b = mixer.CreateSource();
    EXPECT_NE(a, b) << "a reused slot gets a new id";
    // The old id is used on purpose after its source is gone. These calls must do nothing, and
    // above all not act on the new source.
    mixer.SetClip(a, loud);
    mixer.Play(a);
    EXPECT_FALSE(mixer.isPlaying(b));
    EXPECT_EQ(mixer.clip(b), nullptr);
}

TEST(AudioTest, HeadlessPullMixesExactlyTheFrameTimeAcrossFrames) {
    // Dropping the fraction at each pull would give 144 × 333 = 47952 frames, 48 short of a
    // second. The capture holds two samples per frame, hence 2 × kRate.
    Audio audio(AudioConfig{kRate});
    std::vector<float> captured;
    audio.SetCapture(&captured);
    // 1/60 s is 800 frames at 48 kHz; 1/144 s is 333.33 frames: the fractions add up.
    for (int i = 0; i < 144; ++i)
        audio.Pull(1.0 / 144.0);
    EXPECT_EQ(captured.size(), 2u * kRate);
    for (int i = 0; i < 60; ++i)
        audio.Pull(1.0 / 60.0);
    EXPECT_EQ(captured.size(), 4u * kRate);
}

TEST(AudioTest, TheSoundDevicePullsTheMixerAndAReopenedDeviceKeepsEverySource) {
    // The last argument, 0, keeps a driver already chosen in the environment. The variable has to
    // be set before the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Audio audio(AudioConfig{});
    ASSERT_TRUE(audio.OpenDevice(512, Audio::ClocklessDriver::OpenAnyway));
    // From here on the device's thread mixes concurrently, so the test reaches the mixer through
    // WithMixer alone.
    const Mixer::SourceId id = audio.WithMixer([](Mixer& mixer) {
        const Mixer::SourceId source = mixer.CreateSource();
        // Ten seconds of clip cannot run out during the sleep, so isPlaying still means something
        // after the reopening.
        mixer.SetClip(source, Ramp(10 * 44100, 1e-7f, 44100));
        mixer.Play(source);
        return source;
    });
    int changes = 0;
    // Registered after the first opening, so the one change counted below is the reopening.
    audio.AddOutputChangedListener([&changes] { ++changes; });
    // 150 ms is time for about 12 buffers of 512 frames; asking for just 50 ms of progress leaves
    // slack for a slow start.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const double played = audio.WithMixer([id](Mixer& mixer) { return mixer.time(id); });
    EXPECT_GT(played, 0.05) << "the device's thread takes buffers on its own";
    EXPECT_NEAR(audio.outputLatency(), 512.0 / 44100, 1e-9);
    // The heard time is read first. The mixer's time can only grow in between, so a buffer mixed
    // between the two reads cannot break the comparison.
    const double heard = audio.HeardTime(id);
    EXPECT_LE(heard, audio.WithMixer([id](Mixer& mixer) { return mixer.time(id); }));

    audio.ReopenDevice();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_TRUE(audio.WithMixer([id](Mixer& mixer) { return mixer.isPlaying(id); }));
}

// Counts rising zero crossings of the left channel: a frequency without an FFT.
double LeftFrequency(const AudioClip& clip) {
    const auto samples = clip.samples();
    int crossings = 0;
    for (std::size_t i = 2; i < samples.size(); i += 2) {
        // Requiring a negative sample before and a non-negative one after counts a sample of
        // exactly zero once.
        if (samples[i - 2] < 0 && samples[i] >= 0) ++crossings;
    }
    // At 441 Hz over 2 s about 882 crossings are expected, and missing one shifts the result by
    // just 0.5 Hz.
    return crossings / clip.length();
}

TEST(AudioDecoderTest, WavIsResampledToTheMixerRateKeepingLengthAndPitch) {
    const auto wav = test::SineWav(22050, 441.0, 2.0);
    auto clip = LoadAudioClip("sine", wav, kRate);
    ASSERT_TRUE(std::holds_alternative<AudioClipPtr>(clip));
    const AudioClip& sine = *std::get<AudioClipPtr>(clip);
    EXPECT_EQ(sine.sampleRate(), kRate);
    EXPECT_NEAR(sine.length(), 2.0, 0.005);
    EXPECT_NEAR(LeftFrequency(sine), 441.0, 2.0);
    EXPECT_EQ(sine.samples()[1000], sine.samples()[1001]) << "mono spread to both sides";
}

TEST(AudioDecoderTest, BytesThatAreNoAudioAreRefusedWithAReason) {
    // The last three start with the marker of a real format but end before any audio, so
    // recognising the marker is not enough to accept them. The sizes all differ, so the size
    // printed on failure names the case.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'h', 'e', 'l', 'l', 'o'},
        {'O', 'g', 'g', 'S', 0, 0, 0},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
        {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& bytes : cases) {
        auto clip = LoadAudioClip("bad", bytes, kRate);
        ASSERT_TRUE(std::holds_alternative<DecodeError>(clip)) << bytes.size();
        EXPECT_FALSE(std::get<DecodeError>(clip).message.empty());
    }
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces become the end-of-stream iterator. A file that cannot be opened gives an
    // empty vector, which the decoder refuses.
    return {std::istreambuf_iterator<char>(in), {}};
}

// The first frame whose left sample rises above `level`.
double FirstSoundAt(const AudioClip& clip, float level) {
    const auto samples = clip.samples();
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        // The absolute value catches a sound that starts with a downward swing; halving the index
        // turns samples into frames.
        if (std::fabs(samples[i]) > level) return static_cast<double>(i / 2) / clip.sampleRate();
    }
    return -1;
}

TEST(AudioDecoderTest, ShippedClipsDecodeWithTheirSoundsOnTime) {
    const std::filesystem::path content = test::PackedContent();
    // The calibration clip is 3 s with one click starting at exactly 1.5 s.
    const int rate = AudioConfig{}.sampleRate;  // what the game decodes at
    auto ogg =
        LoadAudioClip("calibration", ReadAll(content / "Resources/Sounds/calibration.ogg"), rate);
    ASSERT_TRUE(std::holds_alternative<AudioClipPtr>(ogg));
    const AudioClip& click = *std::get<AudioClipPtr>(ogg);
    EXPECT_NEAR(click.length(), 3.0, 0.002);
    // The threshold skips faint noise that lossy coding can spread ahead of the click.
    EXPECT_NEAR(FirstSoundAt(click, 0.01f), 1.5, 0.002);

    // The first song's MP3 starts on its first beat at 0 s and is as long as it was made.
    std::filesystem::path mp3;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(content / "StreamingAssets")) {
        if (entry.path().extension() == ".mp3") mp3 = entry.path();
    }
    ASSERT_FALSE(mp3.empty());
    auto song = LoadAudioClip("song", ReadAll(mp3), rate);
    ASSERT_TRUE(std::holds_alternative<AudioClipPtr>(song));
    const AudioClip& music = *std::get<AudioClipPtr>(song);
    EXPECT_GT(music.length(), 60.0f);
    EXPECT_LT(FirstSoundAt(music, 0.01f), 0.003) << "no encoder delay left in front";
}

TEST(SpectrumTest, APureTonePeaksInItsBin) {
    constexpr std::size_t kBins = 1024;
    Spectrum spectrum(kBins);
    // Bin k covers k × rate / (2 × bins) Hz.
    for (const int bin : {4, 100, 700}) {
        // Bin 100 gives 2343.75 Hz, exactly 100 periods in the 2048 samples, so the tone sits in
        // the centre of its bin.
        const double hz = bin * static_cast<double>(kRate) / (2 * kBins);
        std::vector<float> tone(2 * kBins);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / kRate));
        std::vector<float> bins(kBins);
        spectrum.Compute(tone, bins);
        const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
        EXPECT_EQ(peak, bin);
        // The same height is expected at all three frequencies, so the level does not depend on
        // the bin.
        EXPECT_NEAR(bins[bin], 0.36, 0.02);
        EXPECT_LT(bins[bin + 10], 1e-3) << "the window keeps the tone in its bins";
    }
    EXPECT_FALSE(Spectrum::IsPowerOfTwo(100));
    EXPECT_TRUE(Spectrum::IsPowerOfTwo(64));
}

TEST(AudioSourceTest, ComponentPlaysThroughTheEnginesMixerAndStopsWithItsObject) {
    test::TestEngine engine;
    GameObject* object = GameObject::Create("speaker");
    auto& source = *object->AddComponent<AudioSource>();
    // Building the clip at the engine's own rate avoids resampling and makes it one second long,
    // so it is still playing after half a second.
    const int rate = engine->audio().sampleRate();
    source.SetClip(Ramp(rate, 1e-6f, rate));
    source.volume = 0.25f;
    source.Play();
    engine.Frames(30, 1.0f / 60.0f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-6f) << "30 frames of 1/60 s are half a second";
    object->SetActive(false);
    EXPECT_FALSE(source.isPlaying()) << "an inactive object is silent";
}

}  // namespace
}  // namespace cadence
