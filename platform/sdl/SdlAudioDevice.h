#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>

#include "platform/Audio.h"

namespace cadence {

// The SDL sound device: its audio thread pulls the mixer one buffer at a time.
class Audio::Device {
public:
    // Null (SDL's reason in the log) when no device opens.
    static std::unique_ptr<Device> Open(Mixer& mixer, int bufferFrames);
    // False for SDL's drivers that only sleep between buffers ("dummy", "disk") and when no
    // driver starts.
    static bool DriverKeepsTime();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void Lock() { SDL_LockAudioDevice(id_); }
    void Unlock() { SDL_UnlockAudioDevice(id_); }
    double latencySeconds() const;
    // Real time since the device last took a buffer from the mixer, at most one buffer.
    double secondsSinceLastBuffer() const;
    SDL_AudioDeviceID id() const { return id_; }

private:
    Device(Mixer& mixer, SDL_AudioDeviceID id, const SDL_AudioSpec& spec);
    static void Callback(void* self, Uint8* stream, int length);

    Mixer& mixer_;
    SDL_AudioDeviceID id_;
    SDL_AudioSpec spec_;
    std::atomic<Uint64> lastBufferTicks_{0};
};

// Follows the system's sound outputs from the window's event loop: when our device is lost,
// or an output appears while the game has none, the game moves to the current output.
void HandleAudioDeviceEvent(Audio& audio, const SDL_AudioDeviceEvent& event);

}  // namespace cadence
