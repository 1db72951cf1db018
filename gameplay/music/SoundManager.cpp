/*
 * Creates the audio sources on its own object and routes music and effects to them. Music calls go
 * through musicSource, which is source A until the audio output changes and source B afterwards,
 * so callers never choose between them. Update records the current clip and the playing time each
 * frame, and the output-change handler relies on those records to restore the music. Effects use
 * either one shared source for one-shots or a pool that grows when no source is idle.
 */
#include "gameplay/music/SoundManager.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "gameplay/level/ISongResources.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Spectrum.h"

namespace cadence {
namespace {

constexpr std::string_view kMusicVolumeKey = "MusicVolume";
constexpr std::string_view kSoundVolumeKey = "SoundVolume";
constexpr std::size_t kIdleSourcesKept = 3;

}  // namespace

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() = default;

// A volume that was never stored reads as 1, and the same holds for the sound volume.
float SoundManager::MusicVolume() {
    return Preferences::Current().GetFloat(kMusicVolumeKey, 1);
}

void SoundManager::SetMusicVolumeSetting(float volume) {
    Preferences::Current().SetFloat(kMusicVolumeKey, volume);
}

float SoundManager::SoundVolume() {
    return Preferences::Current().GetFloat(kSoundVolumeKey, 1);
}

void SoundManager::SetSoundVolumeSetting(float volume) {
    Preferences::Current().SetFloat(kSoundVolumeKey, volume);
}

// The source is a component of this object, and callers keep it in handles rather than owning it.
AudioSource* SoundManager::AddSource(bool loop, float volume) {
    auto* source = gameObject().AddComponent<AudioSource>();
    source->loop = loop;
    source->volume = volume;
    return source;
}

void SoundManager::OnEnable() {
    // Each object sets up its own sources; Init runs only once per process.
    if (mMusicAudioSourceA) return;
    // Runs once per object thanks to the check above. A second registration would overwrite the
    // stored id, and the first listener could then no longer be removed.
    outputListener_ =
        Audio::Current().AddOutputChangedListener([this] { OnAudioConfigurationChanged(); });
    mMusicAudioSourceA = AddSource(true, MusicVolume());
    mMusicAudioSourceB = AddSource(true, MusicVolume());
    mCurrentMusicAudioSource = mMusicAudioSourceA;
    allSourcesLst.push_back(AddSource(false, 1));
    allSourcesLst.push_back(AddSource(false, 1));
    mShot = AddSource(false, 1);
    // Registered last, so gameplay that reaches this player finds its sources already set up.
    musicRegistration_.emplace(*this);
}

void SoundManager::OnDestroy() {
    // The listener captures this, so it has to be removed before the object goes away.
    Audio::Current().RemoveOutputChangedListener(outputListener_);
    musicRegistration_.reset();
}

void SoundManager::Update(float dt) {
    AudioSource* music = musicSource();
    // Remembers the last clip seen, even after the source loses it, so that it can be restored
    // when the output changes.
    if (music && music->clip()) currentClip = music->clip();
    // Without a clip of some length the source has no useful position, so the counter runs on
    // frame time instead. Otherwise it copies the source's own time.
    if (!music || !music->clip() || music->clip()->length() == 0) {
        timeCounter += dt;
    } else {
        timeCounter = music->time();
    }
}

void SoundManager::SetMusicVolume(float volume) {
    if (AudioSource* music = musicSource()) music->volume = volume;
}

void SoundManager::PlayMusic(std::string_view name, bool loop, float startTime, float volume) {
    AudioClipPtr clip = ISongResources::Current().GetAudio(name);
    if (!clip) {
        Log::Error("Load clip error" + std::string(name));
        return;
    }
    PlayMusic(std::move(clip), loop, startTime, volume);
}

void SoundManager::PlayMusic(AudioClipPtr clip, bool loop, float /*startTime*/, float /*volume*/) {
    AudioSource* music = musicSource();
    if (!music) return;
    // The stored volume is applied again at each start, which replaces a temporary one set through
    // SetMusicVolume.
    music->volume = MusicVolume();
    music->SetClip(std::move(clip));
    music->loop = loop;
    music->Play();
}

void SoundManager::StopMusic() {
    if (AudioSource* music = musicSource()) music->Stop();
}

void SoundManager::PauseMusic() {
    if (AudioSource* music = musicSource()) music->Pause();
}

void SoundManager::UnPauseMusic() {
    if (AudioSource* music = musicSource()) music->UnPause();
}

void SoundManager::PlayMusicSource() {
    if (AudioSource* music = musicSource()) music->Play();
}

void SoundManager::SetMusicTime(float seconds) {
    if (AudioSource* music = musicSource()) music->SetTime(seconds);
}

bool SoundManager::isMusicPlaying() const {
    const AudioSource* music = musicSource();
    return music && music->isPlaying();
}

float SoundManager::musicTime() const {
    const AudioSource* music = musicSource();
    return music ? music->time() : 0.0f;
}

// Gives no value while the music is stopped or paused, whereas musicTime still returns the
// source's position, or 0 without a source.
std::optional<double> SoundManager::heardMusicTime() const {
    const AudioSource* music = musicSource();
    if (!music || !music->isPlaying()) return std::nullopt;
    return Audio::Current().HeardTime(music->sourceId());
}

AudioClipPtr SoundManager::LoadSoundEff(std::string_view name) {
    return Audio::Current().LoadClip("Sounds/" + std::string(name));
}

void SoundManager::PlayShot(std::string_view clipname, float /*v*/, bool loop) {
    if (!DataManager::IsSoundOn()) return;
    AudioClipPtr clip = LoadSoundEff(clipname);
    if (!clip) {
        Log::Error("Load clip error" + std::string(clipname));
        return;
    }
    AudioSource* shot = mShot.Get();
    if (!shot) return;
    // One-shots share this source, so the volume and loop flag set here replace those of the
    // previous shot.
    shot->volume = SoundVolume();
    shot->loop = loop;
    shot->PlayOneShot(std::move(clip));
}

void SoundManager::StopShot() {
    if (!DataManager::IsSoundOn()) return;
    if (AudioSource* shot = mShot.Get()) shot->Stop();
}

AudioSource* SoundManager::PlaySound(std::string_view clipname, float /*volume*/, bool isLoop) {
    if (!DataManager::IsSoundOn()) return nullptr;
    AudioSource* source = GetIdleAudioSource();
    AudioClipPtr clip = LoadSoundEff(clipname);
    if (!clip) {
        Log::Info("Load clip error" + std::string(clipname));
        // The source is returned although nothing was started on it, so a non-null result does not
        // prove that the sound is playing.
        return source;
    }
    source->SetClip(std::move(clip));
    source->volume = SoundVolume();
    source->loop = isLoop;
    source->Play();
    return source;
}

// The returned source is not reserved: until it starts playing, another call can return the same
// one. Handles whose source is gone are skipped, and a new source joins the pool when all the live
// ones are busy.
AudioSource* SoundManager::GetIdleAudioSource() {
    for (const Handle<AudioSource>& handle : allSourcesLst) {
        AudioSource* source = handle.Get();
        if (source && !source->isPlaying()) return source;
    }
    AudioSource* added = AddSource(false, 1);
    allSourcesLst.push_back(added);
    return added;
}

void SoundManager::ReleaseUnnecessaryAudioSource() {
    std::size_t idleKept = 0;
    std::erase_if(allSourcesLst, [&idleKept](const Handle<AudioSource>& handle) {
        AudioSource* source = handle.Get();
        if (!source) return true;
        // The counter advances only for idle sources, because a playing one ends the test first.
        // For idle, playing, idle, idle, idle, the first four stay and the last is destroyed.
        if (source->isPlaying() || idleKept++ < kIdleSourcesKept) return false;
        GameObject::Destroy(source);
        return true;
    });
}

std::optional<std::span<const float>> SoundManager::GetSpectrumData(int sampleSize) {
    // The size is checked first, so a negative or zero value never reaches the conversion to an
    // unsigned count below.
    if (!Spectrum::IsPowerOfTwo(sampleSize) || !isMusicPlaying()) return std::nullopt;
    // The output is dominated by the music; sampling it needs no copy of the music's own
    // stream, and the window and bins are those the decorations use.
    const auto bins = static_cast<std::size_t>(sampleSize);
    if (!spectrum_ || spectrum_->bins() != bins) {
        spectrum_ = std::make_unique<Spectrum>(bins);
        // Twice as many output frames as bins are read, limited by the mixer's history: 1024 bins
        // need 2048 frames if the history holds that many.
        recentOutput_.assign(std::min(2 * bins, Mixer::kHistoryFrames), 0.0f);
        spectrumValues_.assign(bins, 0.0f);
    }
    // Only the copy happens inside the mixer callback. The spectrum is computed afterwards, which
    // keeps the time spent with the mixer short.
    Audio::Current().WithMixer([this](Mixer& mixer) { mixer.CopyRecentOutput(recentOutput_); });
    spectrum_->Compute(recentOutput_, spectrumValues_);
    return std::span<const float>(spectrumValues_);
}

void SoundManager::OnAudioConfigurationChanged() {
    // Source B takes over and stays in use, since nothing here switches back to A. It may have no
    // clip yet, which is why the clip remembered by Update is needed.
    mCurrentMusicAudioSource = mMusicAudioSourceB;
    AudioSource* music = musicSource();
    // No remembered clip means no music has been seen so far, so there is nothing to restore.
    if (!music || !currentClip) return;
    if (currentClip->length() > 0) {
        music->SetClip(currentClip);
        music->Play();
        return;
    }
    // A clip without length cannot be replayed, so it is loaded again by name. The name is copied
    // into the callback, which may run after this method has returned.
    const std::string name = currentClip->name();
    ISongResources::Current().LoadAudio(name, [this, name](bool hasClip) {
        // The source is looked up again when the load answers, because it may have gone in the
        // meantime.
        AudioSource* source = musicSource();
        if (!hasClip || !source) return;
        source->SetClip(ISongResources::Current().GetAudio(name));
        source->volume = MusicVolume();
        source->SetTime(timeCounter);
        source->mute = false;
    });
}

}  // namespace cadence
