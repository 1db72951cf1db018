#pragma once

#include <optional>
#include <string_view>

#include "platform/CurrentImplementation.h"

namespace cadence {

// What gameplay asks of the music player: the song on the music source and one-shot sound
// effects. SoundManager implements it; while none is registered nothing is heard and only
// the song's play state and set position are kept, so callers behave as with real audio.
class IGameMusic {
public:
    // An implementer holds one for as long as it is the music player.
    using Registration = CurrentImplementation<IGameMusic>;

    virtual ~IGameMusic() = default;

    // Starts the cached song audio `name` from its beginning.
    virtual void PlayMusic(std::string_view name, bool loop);
    virtual void StopMusic();
    virtual void PauseMusic();
    virtual void UnPauseMusic();
    // Starts the music source from the position set with SetMusicTime.
    virtual void PlayMusicSource();
    virtual void SetMusicTime(float seconds);
    virtual bool isMusicPlaying() const { return playing_; }
    // The position last set (or 0 from the start of the song).
    virtual float musicTime() const { return time_; }
    // Where the song is in what the player hears now, while it plays; none from a player
    // without sound, whose round runs on frame time alone.
    virtual std::optional<double> heardMusicTime() const { return std::nullopt; }

    // A sound effect by clip name ("miss", "coin", ...).
    virtual void PlayShot(std::string_view /*clip*/) {}

    // The music player registered last and still alive, else the silent one.
    static IGameMusic& Current();

private:
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace cadence
