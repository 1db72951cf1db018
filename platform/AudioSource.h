#pragma once

#include <string>

#include "platform/Component.h"

namespace cadence {

// A sound source placed in a scene (the guide's music); the audio back end plays `clip`
// from these controls.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    bool playOnAwake = false;
    float time = 0;  // playback position, seconds

    void Play() { playing_ = true; }
    void Stop() {
        playing_ = false;
        time = 0;
    }
    bool isPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace cadence
