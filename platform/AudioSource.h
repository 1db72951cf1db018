#pragma once

#include <string>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Mixer.h"

namespace cadence {

// A sound source on a scene object, played by the mixer. Templates name its clip by resource
// path (`clipPath`, loaded on the first Play); game code may set a clip directly. The fields
// reach the mixer on every call and once a frame. Disabling the object stops the sound.
class AudioSource : public Component {
public:
    std::string clipPath;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    bool playOnAwake = false;

    const AudioClipPtr& clip() const { return clip_; }
    // A new clip stops the source and rewinds it.
    void SetClip(AudioClipPtr clip);

    void Play();
    void Pause();
    // Continues a paused source (Play would do the same; the name says what the caller means).
    void UnPause() { Play(); }
    void Stop();
    bool isPlaying() const;

    // Playback position in seconds, exact to the sample frame.
    float time() const;
    void SetTime(float seconds);

    // Plays `clip` once over what the source plays, at volume × `scale`.
    void PlayOneShot(AudioClipPtr clip, float scale = 1.0f);

    Mixer::SourceId sourceId() const { return id_; }

protected:
    void Init() override;
    void OnEnable() override;
    void LateUpdate(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Pushes the fields to the mixer.
    void Sync();

    AudioClipPtr clip_;
    Mixer::SourceId id_ = 0;
};

}  // namespace cadence
