#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/TestSupport.h"
#include "tools/synth/analysis/OnsetAnalysis.h"
#include "tools/synth/dsp/Loudness.h"
#include "tools/synth/io/AudioFile.h"
#include "tools/synth/music/EventFile.h"
#include "tools/synth/music/SongParser.h"
#include "tools/synth/music/SongRenderer.h"
#include "tools/synth/sfx/SoundEffects.h"

namespace cadence::synth {
namespace {

Song ClickTestSong() {
    std::ifstream in(std::string(CADENCE_SYNTH_TEST_DATA) + "/click_test.song");
    std::stringstream text;
    text << in.rdbuf();
    return SongParser::Parse(text.str(), "click_test.song");
}

std::optional<AudioBuffer> DecodeOgg(const std::filesystem::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return std::nullopt;
    const int channels = ov_info(&vf, -1)->channels;
    AudioBuffer audio;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&vf, &pcm, 4096, &section);
        if (frames <= 0) break;
        for (long i = 0; i < frames; ++i) {
            audio.left.push_back(pcm[0][i]);
            audio.right.push_back(pcm[channels > 1 ? 1 : 0][i]);
        }
    }
    ov_clear(&vf);
    return audio;
}

class RenderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        song_ = new Song(ClickTestSong());
        result_ = new SongRenderer::Result(SongRenderer::Render(*song_, {}));
    }
    static void TearDownTestSuite() {
        delete result_;
        delete song_;
    }

    static Song* song_;
    static SongRenderer::Result* result_;
    test::TempDir dir_;
};

Song* RenderTest::song_ = nullptr;
SongRenderer::Result* RenderTest::result_ = nullptr;

// Through the real encoder and decoder: the first kick of the decoded MP3 starts where the
// event file says, within 2 ms. Without the LAME tag written back it would be 51 ms late.
TEST_F(RenderTest, DecodedMp3StartsOnTheEventFileBeat) {
    const auto mp3 = AudioFile::EncodeMp3(result_->audio, 192);
    ASSERT_FALSE(mp3.empty());
    ASSERT_TRUE(AudioFile::Write(dir_ / "click.mp3", mp3));
    const auto decoded = AudioFile::DecodeMp3(dir_ / "click.mp3");
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(static_cast<double>(decoded->Frames()),
                static_cast<double>(result_->audio.Frames()), 1.0);

    const auto events = nlohmann::json::parse(
        EventFile::Write("click_test", *song_, result_->timeline, result_->audio.Frames()));
    double firstKick = -1.0;
    for (const auto& event : events["events"]) {
        if (event["type"] == "kick") {
            firstKick = event["time"].get<double>();
            break;
        }
    }
    ASSERT_NEAR(firstKick, 2.0, 1e-9);  // after the silent bar
    const double rise =
        static_cast<double>(OnsetAnalysis::FirstRise(*decoded, 0.05f)) / kSampleRate;
    EXPECT_NEAR(rise, firstKick, 0.002);
}

TEST_F(RenderTest, SameSourceGivesSameBytes) {
    const SongRenderer::Result again = SongRenderer::Render(ClickTestSong(), {});
    EXPECT_EQ(again.audio.left, result_->audio.left);
    EXPECT_EQ(again.audio.right, result_->audio.right);
    EXPECT_EQ(AudioFile::EncodeMp3(again.audio, 192), AudioFile::EncodeMp3(result_->audio, 192));
    EXPECT_EQ(EventFile::Write("x", *song_, again.timeline, again.audio.Frames()),
              EventFile::Write("x", *song_, result_->timeline, result_->audio.Frames()));
}

TEST_F(RenderTest, MeetsLoudnessTargetUnderTheCeiling) {
    EXPECT_NEAR(result_->lufs, -14.0, 0.5);
    EXPECT_LE(result_->audio.Peak(), 0.841f);
}

TEST_F(RenderTest, EventFileListsEveryNote) {
    const auto events = nlohmann::json::parse(
        EventFile::Write("click_test", *song_, result_->timeline, result_->audio.Frames()));
    int kicks = 0, bass = 0, lead = 0, held = 0;
    for (const auto& event : events["events"]) {
        kicks += event["type"] == "kick";
        if (event["type"] == "note") {
            bass += event["role"] == "bass";
            lead += event["role"] == "lead";
            held += event["held"].get<bool>();
            EXPECT_EQ(event["sample"].get<std::int64_t>(),
                      std::llround(event["time"].get<double>() * kSampleRate));
        }
    }
    EXPECT_EQ(kicks, 8);
    EXPECT_EQ(bass, 8);
    EXPECT_EQ(lead, 8);
    EXPECT_EQ(held, 16);  // every note here lasts a beat
    EXPECT_EQ(events["sections"].size(), 2u);
    EXPECT_EQ(events["sections"][1]["name"], "beat");
    EXPECT_EQ(events["beats"].size(), 12u);
}

TEST_F(RenderTest, EffectsRenderAndEncode) {
    for (const std::string& name : SoundEffects::Names()) {
        const auto audio = SoundEffects::Render(name);
        ASSERT_TRUE(audio) << name;
        EXPECT_GT(audio->Frames(), 1000u) << name;
        EXPECT_LE(Loudness::PeakDbfs(*audio), SoundEffects::kEffectCeilingDb + 0.01) << name;
        EXPECT_GT(audio->Peak(), 0.05f) << name;
    }
    EXPECT_FALSE(SoundEffects::Render("no such effect"));
    const auto coin = SoundEffects::Render("coin");
    EXPECT_EQ(AudioFile::EncodeOgg(*coin, 0.5f, "coin", 7),
              AudioFile::EncodeOgg(*coin, 0.5f, "coin", 7));
}

// Effects sit at one loudness (unless their peak holds them back), and the feedback of play
// (a miss, a barrier hit, a chest landing) keeps its loudness on a phone speaker, with energy
// in the 1-4 kHz band the ear and the speaker favour.
TEST_F(RenderTest, EffectsAreLevelledByLoudnessAndHeardOnAPhone) {
    for (const std::string& name : SoundEffects::Names()) {
        if (name == "背景声") continue;
        const AudioBuffer audio = *SoundEffects::Render(name);
        const double lufs = Loudness::MaxMomentaryLufs(audio);
        const bool peakLimited = Loudness::PeakDbfs(audio) > SoundEffects::kEffectCeilingDb - 0.05;
        if (peakLimited)
            EXPECT_LE(lufs, SoundEffects::kEffectLufs + 0.05) << name;
        else
            EXPECT_NEAR(lufs, SoundEffects::kEffectLufs, 0.05) << name;
    }
    for (const std::string name : {"miss", "撞击音效", "宝箱落地"}) {
        const AudioBuffer audio = *SoundEffects::Render(name);
        const double lufs = Loudness::MaxMomentaryLufs(audio);
        EXPECT_GT(Loudness::MaxMomentaryLufs(Loudness::Band(audio, Loudness::kSpeakerLowHz, 0.0)),
                  lufs - 3.0)
            << name;
        EXPECT_GT(Loudness::MaxMomentaryLufs(Loudness::Band(audio, 1000.0, 4000.0)), lufs - 9.0)
            << name;
    }
}

// A mix that is mostly sub bass is shelved until a phone speaker (nothing below 300 Hz) still
// hears it within the renderer's limit of the full-band loudness, which stays on target.
TEST(SpeakerBalance, BassHeavyMixKeepsItsLoudnessAbove300Hz) {
    const Song song = SongParser::Parse(
        "tempo 120\ntrack bass bass_sub gain=12\ntrack lead lead_sine gain=-24\n"
        "chords c\n  C\nriff low\n  1---------------\nmelody top\n  C6:16\n"
        "section s 4 chords=c\n  bass low\n  lead top\n",
        "bass.song");
    const SongRenderer::Options options;
    const AudioBuffer audio = SongRenderer::Render(song, options).audio;
    const double full = Loudness::IntegratedLufs(audio);
    EXPECT_NEAR(full, options.targetLufs, 0.1);
    EXPECT_GT(Loudness::IntegratedLufs(Loudness::Band(audio, Loudness::kSpeakerLowHz, 0.0)),
              full - options.maxSpeakerDrop - 0.2);
}

// The calibration screen relies on the beat time: it must survive Vorbis encoding exactly.
TEST_F(RenderTest, CalibrationClickIsAtItsStatedTime) {
    const auto clip = SoundEffects::Render("calibration");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(),
              static_cast<std::size_t>(SoundEffects::kCalibrationLength * kSampleRate));
    const std::int64_t beat = std::llround(SoundEffects::kCalibrationBeat * kSampleRate);
    EXPECT_NEAR(static_cast<double>(OnsetAnalysis::FirstRise(*clip, 0.05f)),
                static_cast<double>(beat), 3.0);
    ASSERT_TRUE(AudioFile::Write(dir_ / "calibration.ogg",
                                 AudioFile::EncodeOgg(*clip, 0.5f, "calibration", 1)));
    const auto decoded = DecodeOgg(dir_ / "calibration.ogg");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Frames(), clip->Frames());
    EXPECT_NEAR(static_cast<double>(OnsetAnalysis::FirstRise(*decoded, 0.1f)),
                static_cast<double>(beat), 0.001 * kSampleRate);
}

// Loops end on the bar line with their tails folded onto the start.
TEST_F(RenderTest, LoopEndsOnTheBarLine) {
    const SongRenderer::Result loop = SongRenderer::Render(ClickTestSong(), {true, -14.0, 0.841f});
    EXPECT_EQ(static_cast<std::int64_t>(loop.audio.Frames()), loop.timeline.musicEnd);
    // The bass release and reverb of the last bar sound again at the top of the loop, where
    // the one-off render is silent.
    EXPECT_GT(std::fabs(loop.audio.left[100]), 1e-4f);
    EXPECT_LT(std::fabs(result_->audio.left[100]), 1e-6f);
}

// A missing file and a file of something else both fail, naming the file first.
TEST_F(RenderTest, UnreadableMp3IsReported) {
    test::WriteFile(dir_ / "junk.mp3", "not audio at all");
    const std::pair<std::string, std::string> cases[] = {
        {"missing.mp3", "missing.mp3: cannot open as MP3"},
        {"junk.mp3", "junk.mp3: no audio decoded"},
    };
    for (const auto& [name, message] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(AudioFile::DecodeMp3(dir_ / name)) << name;
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find((dir_ / message).string()), std::string::npos) << printed;
    }
}

}  // namespace
}  // namespace cadence::synth
