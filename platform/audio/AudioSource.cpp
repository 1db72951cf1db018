/*
 * Forwards a component's sound settings and commands to the shared mixer, which does the playing
 * and knows this source by id_. Init obtains that id and OnDestroy gives it back. In between, the
 * loop, volume and mute fields are plain values that reach the mixer only when Sync pushes them.
 */
#include "platform/AudioSource.h"

#include <utility>

#include "platform/Audio.h"

namespace cadence {

void AudioSource::Init() {
    id_ = Audio::Current().WithMixer([](Mixer& mixer) { return mixer.CreateSource(); });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::LateUpdate(float /*dt*/) {
    Sync();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Audio::Current().WithMixer([this](Mixer& mixer) { mixer.DestroySource(id_); });
    // The mixer resolves id 0 to no source, so later calls through it do nothing.
    id_ = 0;
}

void AudioSource::Sync() {
    Audio::Current().WithMixer([this](Mixer& mixer) {
        mixer.SetLoop(id_, loop);
        mixer.SetVolume(id_, volume);
        mixer.SetMute(id_, mute);
    });
}

void AudioSource::SetClip(AudioClipPtr clip) {
    clip_ = std::move(clip);
    Audio::Current().WithMixer([this](Mixer& mixer) { mixer.SetClip(id_, clip_); });
}

void AudioSource::Play() {
    // The clip is loaded on demand and then kept, so a changed clipPath has no effect while clip_
    // is set.
    if (!clip_ && !clipPath.empty()) SetClip(Audio::Current().LoadClip(clipPath));
    Sync();
    Audio::Current().WithMixer([this](Mixer& mixer) { mixer.Play(id_); });
}

void AudioSource::Pause() {
    Audio::Current().WithMixer([this](Mixer& mixer) { mixer.Pause(id_); });
}

void AudioSource::Stop() {
    Audio::Current().WithMixer([this](Mixer& mixer) { mixer.Stop(id_); });
}

bool AudioSource::isPlaying() const {
    return Audio::Current().WithMixer([this](Mixer& mixer) { return mixer.isPlaying(id_); });
}

float AudioSource::time() const {
    return static_cast<float>(
        Audio::Current().WithMixer([this](Mixer& mixer) { return mixer.time(id_); }));
}

void AudioSource::SetTime(float seconds) {
    Audio::Current().WithMixer([this, seconds](Mixer& mixer) { mixer.SetTime(id_, seconds); });
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float scale) {
    // Pushes changes made since the last LateUpdate, so the shot does not start at an old volume.
    Sync();
    Audio::Current().WithMixer(
        [this, &clip, scale](Mixer& mixer) { mixer.PlayOneShot(id_, std::move(clip), scale); });
}

}  // namespace cadence
