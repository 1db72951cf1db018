/*
 * Models music playback as a playing flag and a position: starting and stopping reset the position
 * to 0, while pausing and resuming leave it alone.
 */
#include "gameplay/round/IGameMusic.h"

namespace cadence {

void IGameMusic::PlayMusic(std::string_view /*name*/, bool /*loop*/) {
    time_ = 0;
    playing_ = true;
}

void IGameMusic::StopMusic() {
    playing_ = false;
    time_ = 0;
}

void IGameMusic::PauseMusic() {
    playing_ = false;
}

void IGameMusic::UnPauseMusic() {
    playing_ = true;
}

void IGameMusic::PlayMusicSource() {
    playing_ = true;
}

void IGameMusic::SetMusicTime(float seconds) {
    time_ = seconds;
}

IGameMusic& IGameMusic::Current() {
    return Registration::Current();
}

}  // namespace cadence
