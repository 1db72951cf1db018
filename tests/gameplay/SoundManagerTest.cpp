/*
 * Drives SoundManager with generated sine waves, so pool sizes, playing positions and spectrum
 * peaks can be worked out in advance. Sound effects come from in-memory wav files given to the
 * test engine, while music comes through a registered ISongResources that hands out a decoded
 * clip. Time passes only when a test advances frames. The last test plays a whole level's song and
 * compares the round's clock with the music.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "gameplay/level/ISongResources.h"
#include "gameplay/music/SoundManager.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "tests/gameplay/GameplayWorld.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The wav bytes as a string, the form in which the test engine takes its in-memory files.
std::string WavText(double seconds) {
    const auto bytes = test::SineWav(44100, 440.0, seconds);
    return std::string(bytes.begin(), bytes.end());
}

// Songs by name, decoded once, as the resource manager's music cache holds them.
struct SongCache : ISongResources {
    AudioClipPtr song;
    // Any name other than "song" gives null, which is how the tests play music that cannot be
    // found.
    AudioClipPtr GetAudio(std::string_view name) const override {
        return name == "song" ? song : nullptr;
    }
    Registration registration{*this};
};

class SoundManagerTest : public ::testing::Test {
protected:
    // The engine has to exist first: it decodes the song, and SoundManager is fetched only after
    // that. The member order below ensures this.
    SoundManagerTest()
        : engine_({{"Sounds/ping.wav", WavText(0.5)}, {"Sounds/long.wav", WavText(3.0)}}) {
        cache_.song = engine_->audio().Decode("song", test::SineWav(44100, 1000.0, 4.0));
        sound_ = SoundManager::Instance();
    }

    test::TestEngine engine_;
    SongCache cache_;
    SoundManager* sound_ = nullptr;
};

TEST_F(SoundManagerTest, TheEffectPoolGrowsWhenBusyAndKeepsThreeIdleSources) {
    EXPECT_EQ(sound_->effectPoolSize(), 2u);
    AudioSource* first = sound_->PlaySound("long", 0.2f, false);
    AudioSource* second = sound_->PlaySound("long", 0.2f, false);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Both starting sources are still busy with 3 s sounds, so this call and the next each add
    // one, taking the pool from 2 to 4.
    sound_->PlaySound("long", 1, false);
    sound_->PlaySound("long", 1, false);
    EXPECT_EQ(sound_->effectPoolSize(), 4u) << "a busy pool adds a source for each sound";

    sound_->ReleaseUnnecessaryAudioSource();
    EXPECT_EQ(sound_->effectPoolSize(), 4u) << "playing sources are kept";
    // 200 frames at 60 per second make about 3.3 s, just past the sounds' length.
    engine_.Frames(200, 1.0f / 60.0f);  // the 3 s sounds end
    sound_->ReleaseUnnecessaryAudioSource();
    // All four are idle now, and one is released to get down to three.
    EXPECT_EQ(sound_->effectPoolSize(), 3u);
    EXPECT_FLOAT_EQ(first->volume, SoundManager::SoundVolume()) << "not the volume asked for";
}

TEST_F(SoundManagerTest, SoundSwitchAndMissingClips) {
    test::LogCapture log;
    AudioSource* source = sound_->PlaySound("nothing", 1, false);
    ASSERT_NE(source, nullptr) << "a missing clip still hands out the idle source";
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("Load clip errornothing"));

    DataManager::SetIsSoundOn(false);
    EXPECT_EQ(sound_->PlaySound("ping", 1, false), nullptr);
    sound_->PlayShot("ping", 1, false);
    // With sound off, PlayShot must leave nothing in the mixer, so the two counted further down
    // come from the later calls alone.
    EXPECT_EQ(engine_->audio().WithMixer([](Mixer& m) { return m.oneShotCount(); }), 0u);
    DataManager::SetIsSoundOn(true);
    sound_->PlayShot("ping", 1, false);
    sound_->PlayShot("ping", 1, false);
    EXPECT_EQ(engine_->audio().WithMixer([](Mixer& m) { return m.oneShotCount(); }), 2u)
        << "one-shots overlap";
}

TEST_F(SoundManagerTest, MusicPositionSpectrumAndVolumes) {
    SoundManager::SetMusicVolumeSetting(0.5f);
    // The 12 s passed in is not a start position; the check after 60 frames, or 1 s, finds the
    // music at 1 s.
    sound_->PlayMusic("song", false, 12.0f, 0.1f);
    ASSERT_TRUE(sound_->isMusicPlaying());
    EXPECT_FLOAT_EQ(sound_->musicSource()->volume, 0.5f);
    engine_.Frames(60, 1.0f / 60.0f);
    EXPECT_NEAR(sound_->lastMusicTime(), 1.0f, 1.0f / 60.0f) << "starts at 0, not at 12 s";

    // 100 bins are refused, while 64 and 128, both powers of two, are served.
    EXPECT_FALSE(sound_->GetSpectrumData(100));
    auto spectrum = sound_->GetSpectrumData(64);
    ASSERT_TRUE(spectrum);
    ASSERT_EQ(spectrum->size(), 64u);
    // 1 kHz at 44.1 kHz over 64 bins of 344.5 Hz: bin 3.
    EXPECT_EQ(std::max_element(spectrum->begin(), spectrum->end()) - spectrum->begin(), 3);
    // Another size gets its own transform: 128 bins of 172 Hz put 1 kHz in bin 6.
    spectrum = sound_->GetSpectrumData(128);
    ASSERT_TRUE(spectrum);
    ASSERT_EQ(spectrum->size(), 128u);
    EXPECT_EQ(std::max_element(spectrum->begin(), spectrum->end()) - spectrum->begin(), 6);

    test::LogCapture log;
    // A failed lookup must leave the current song alone, so the clip has to be found before
    // anything is stopped.
    sound_->PlayMusic("unknown", false, 0, 1);
    EXPECT_TRUE(log.Contains("Load clip errorunknown"));
    EXPECT_TRUE(sound_->isMusicPlaying()) << "the song playing goes on";

    sound_->StopMusic();
    EXPECT_FALSE(sound_->GetSpectrumData(64)) << "no spectrum without music";
}

TEST_F(SoundManagerTest, AnOutputChangeMovesTheMusicToTheSecondSource) {
    sound_->PlayMusic("song", true, 0, 1);
    engine_.Frames(10);
    AudioSource* before = sound_->musicSource();
    // No frame runs between this call and the checks, so the switch to the other source takes
    // effect at once, with the same clip still playing.
    engine_->audio().NotifyOutputChanged();
    AudioSource* after = sound_->musicSource();
    EXPECT_NE(before, after);
    EXPECT_TRUE(after->isPlaying());
    EXPECT_EQ(after->clip(), cache_.song);
}

// The chart of the test world with the song's audio, as the resource manager caches both;
// the song source while it lives.
struct ChartAndSong : ChartInMemory {
    AudioClipPtr song;
    AudioClipPtr GetAudio(std::string_view) const override { return song; }
    Registration registration{*this};
};

TEST(SoundManagerRoundTest, ARoundPlaysItsSongAndTheClockStaysOnIt) {
    test::GameplayWorld world;
    std::vector<test::Note> notes;
    for (int ms = 1000; ms <= 8000; ms += 500)
        notes.push_back({256, ms});
    ASSERT_TRUE(world.BuildLevel(1, notes));
    // Registered only after the level is built and before Start, which is when the round asks for
    // its song.
    ChartAndSong resources;
    resources.text = test::ChartText(notes);
    resources.song = world.engine().audio().Decode("song_1", test::SineWav(44100, 440, 12.0));
    SoundManager* sound = SoundManager::Instance();

    world.Start();
    ASSERT_TRUE(sound->isMusicPlaying()) << "the round starts its song";
    double worst = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // 144 Hz with a stall of 100 ms.
        world.Frames(1, frame == 150 ? 0.1f : 1.0f / 144.0f);
        // A missing position counts as -1, so a song that stopped would show a distance of about a
        // second or more and fail the test instead of being skipped.
        const double heard = sound->heardMusicTime().value_or(-1);
        worst = std::max(worst, std::fabs(RoadMgr::Instance()->GameTime - heard));
    }
    EXPECT_LT(worst, 0.0005) << "without a device the clock and the mixer run together";
    GameMgr::Instance()->GameDie(nullptr);
    EXPECT_FALSE(sound->isMusicPlaying()) << "a death pauses the song";
}

}  // namespace
}  // namespace cadence
