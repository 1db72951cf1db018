#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/round/IGameMusic.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/MonoSingleton.h"
#include "platform/Object.h"

namespace cadence {

class Spectrum;

// Plays the music (one song at a time on a music source) and the sound effects (one-shots on
// their own source, short sounds on a pool of idle sources) at the two stored volumes, and
// puts the music back when the audio output changes. It is the game's music player.
class SoundManager : public MonoSingleton<SoundManager>, public IGameMusic {
public:
    static float MusicVolume();
    static void SetMusicVolumeSetting(float volume);
    static float SoundVolume();
    static void SetSoundVolumeSetting(float volume);
    // The volume of the music source in use, not stored.
    void SetMusicVolume(float volume);

    // `startTime` and `volume` are not used: music starts at its beginning at MusicVolume.
    void PlayMusic(std::string_view name, bool loop, float startTime, float volume);
    void PlayMusic(AudioClipPtr clip, bool loop, float startTime, float volume);
    void PlayShot(std::string_view clipname, float v, bool loop);
    void StopShot();
    // The source used, or null when sound is off. `volume` is not used.
    AudioSource* PlaySound(std::string_view clipname, float volume, bool isLoop);
    AudioSource* GetIdleAudioSource();
    // Keeps the first three idle pooled sources and every playing one.
    void ReleaseUnnecessaryAudioSource();
    // `sampleSize` values of the playing music's spectrum, valid until the next call; none for
    // a size that is not a power of two or while no music plays. Allocates only when the size
    // differs from the last call's.
    std::optional<std::span<const float>> GetSpectrumData(int sampleSize);
    // The platform reports that the audio output changed.
    void OnAudioConfigurationChanged();

    // What gameplay asks of the music player.
    void PlayMusic(std::string_view name, bool loop) override { PlayMusic(name, loop, 0, 1); }
    void StopMusic() override;
    void PauseMusic() override;
    void UnPauseMusic() override;
    void PlayMusicSource() override;
    void SetMusicTime(float seconds) override;
    bool isMusicPlaying() const override;
    float musicTime() const override;
    std::optional<double> heardMusicTime() const override;
    void PlayShot(std::string_view clip) override { PlayShot(clip, 1, false); }

    AudioSource* musicSource() const { return mCurrentMusicAudioSource.Get(); }
    std::size_t effectPoolSize() const { return allSourcesLst.size(); }
    float lastMusicTime() const { return timeCounter; }
    // A sound effect clip by name from the resources' sound folder, through the audio
    // facility's clip cache (the one the resource manager's effects use too).
    static AudioClipPtr LoadSoundEff(std::string_view name);

    SoundManager();
    ~SoundManager() override;

protected:
    void OnEnable() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    AudioSource* AddSource(bool loop, float volume);

    Handle<AudioSource> mCurrentMusicAudioSource;
    Handle<AudioSource> mMusicAudioSourceA;
    Handle<AudioSource> mMusicAudioSourceB;
    Handle<AudioSource> mShot;
    std::vector<Handle<AudioSource>> allSourcesLst;
    float timeCounter = 0;
    AudioClipPtr currentClip;
    int outputListener_ = 0;
    // What the last spectrum request was computed with, kept for the next of its size.
    std::unique_ptr<Spectrum> spectrum_;
    std::vector<float> recentOutput_;
    std::vector<float> spectrumValues_;
    // The game's music player from the first enabling until it is destroyed.
    std::optional<IGameMusic::Registration> musicRegistration_;
};

}  // namespace cadence
