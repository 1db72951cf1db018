/*
 * Plays the mixer through an SDL output device. SDL calls back on its own thread whenever it needs
 * a buffer; the callback mixes into it and stamps the time, from which other threads can tell how
 * long ago that was. Losing the open device, or gaining one while none is open and one is wanted,
 * leads to a reopening.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace cadence {

namespace {

bool StartAudio() {
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    Log::Error(std::string("Audio: ") + SDL_GetError());
    return false;
}

}  // namespace

bool Audio::Device::DriverKeepsTime() {
    if (!StartAudio()) return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string_view name = driver ? driver : "";
    return !name.empty() && name != "dummy" && name != "disk";
}

std::unique_ptr<Audio::Device> Audio::Device::Open(Mixer& mixer, int bufferFrames) {
    if (!StartAudio()) return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.sampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioClip::kChannels;
    wanted.samples = static_cast<Uint16>(bufferFrames);
    wanted.callback = &Device::Callback;
    // Built before the device opens because the callback needs its address. The id stays 0 until
    // then, so a failed open leaves the destructor nothing to close.
    std::unique_ptr<Device> device(new Device(mixer, 0, wanted));
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // The rate, format and channels stay ours (SDL converts); only the buffer may differ.
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        Log::Error(std::string("Audio: cannot open the sound device: ") + SDL_GetError());
        return nullptr;
    }
    device->id_ = id;
    device->spec_ = obtained;
    // SDL opens devices paused, so no callback runs before id_ and spec_ are filled in.
    SDL_PauseAudioDevice(id, 0);
    return device;
}

Audio::Device::Device(Mixer& mixer, SDL_AudioDeviceID id, const SDL_AudioSpec& spec)
    : mixer_(mixer), id_(id), spec_(spec) {}

Audio::Device::~Device() {
    // Closing waits for a running callback to end; the mixer must therefore outlive this object.
    if (id_ != 0) SDL_CloseAudioDevice(id_);
}

double Audio::Device::latencySeconds() const {
    return static_cast<double>(spec_.samples) / spec_.freq;
}

double Audio::Device::secondsSinceLastBuffer() const {
    const Uint64 last = lastBufferTicks_.load(std::memory_order_acquire);
    // 0 means no buffer has been filled yet.
    if (last == 0) return 0.0;
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    // Capped at one buffer, 1024 frames at 48000 Hz being about 0.021 s, so a late callback does
    // not push the time past what was mixed.
    return std::min(elapsed, latencySeconds());
}

void Audio::Device::Callback(void* self, Uint8* stream, int length) {
    auto* device = static_cast<Device*>(self);
    device->mixer_.Mix(std::span(reinterpret_cast<float*>(stream), length / sizeof(float)));
    device->lastBufferTicks_.store(SDL_GetPerformanceCounter(), std::memory_order_release);
}

void HandleAudioDeviceEvent(Audio& audio, const SDL_AudioDeviceEvent& event) {
    if (event.iscapture) return;
    const Audio::Device* device = audio.device();
    // Only a removal carries the id of an open device; for an arrival, which is an index and
    // cannot be compared with it.
    const bool lost = event.type == SDL_AUDIODEVICEREMOVED && device && event.which == device->id();
    const bool arrived = event.type == SDL_AUDIODEVICEADDED && !device && audio.wantsDevice();
    if (lost || arrived) audio.ReopenDevice();
}

}  // namespace cadence
