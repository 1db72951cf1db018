#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/CurrentInstance.h"
#include "platform/Mixer.h"

namespace cadence {

struct AudioConfig {
    // The rate every shipped sound is made at, so clips need no resampling; SDL converts to
    // the device's own rate.
    int sampleRate = 44100;
};

// The game's sound: one mixer, fed to the device from its audio thread or pulled by the
// frame loop when there is no device, a cache of decoded clips, and the notice that the
// audio output changed (headphones plugged in, device lost).
class Audio : public CurrentInstance<Audio> {
public:
    explicit Audio(const AudioConfig& config);
    ~Audio();

    // What OpenDevice does with a driver that keeps no time of its own (SDL's "dummy" and
    // "disk" sleep whole milliseconds per buffer and so run several per cent fast).
    enum class ClocklessDriver {
        FrameLoopPulls,  // leave the mixer to the frame loop: audio time is frame time
        OpenAnyway,      // open it all the same (a stand-in for a real device's thread)
    };

    int sampleRate() const { return mixer_.sampleRate(); }
    // Plays through the sound device (SDL audio; SDL_AUDIODRIVER picks the driver) from now
    // on, `bufferFrames` a buffer: small, so what the player hears follows the game closely.
    // Without a device the frame loop pulls the mixer by frame time, so runs are exact and
    // repeatable. False when no device opens: the reason is in the log, or the driver keeps
    // no time and the frame loop pulls the mixer.
    bool OpenDevice(int bufferFrames = 512,
                    ClocklessDriver clockless = ClocklessDriver::FrameLoopPulls);
    bool hasDevice() const { return device_ != nullptr; }
    // Whether the game plays through a device (OpenDevice opened one or failed to), even
    // while none is open; false when the frame loop was left to pull the mixer.
    bool wantsDevice() const { return wantsDevice_; }
    // Closes the device and opens the system's current output in its place (the old one was
    // lost or another was plugged in), then tells the output-change listeners.
    void ReopenDevice();

    // Runs `use` on the mixer while the audio thread is held off; keep it short.
    template <class F>
    decltype(auto) WithMixer(F&& use) {
        const Lock lock(*this);
        return use(mixer_);
    }

    // Without a device: mixes `seconds` more output, keeping the fraction of a sample frame
    // for the next call. Frames land in the capture buffer when one is set.
    void Pull(double seconds);
    // Keeps every frame mixed from now on (tests and measurements); null stops.
    void SetCapture(std::vector<float>* capture) { capture_ = capture; }

    // Seconds between a frame leaving the mixer and reaching the speaker: the device's
    // buffering (0 without a device).
    double outputLatency() const;
    // Where the source is in what the listener hears now, in seconds: its mixed position less
    // the device's buffering, plus the time since the device last took a buffer, so it moves
    // smoothly between buffers. Without a device, the position mixed so far.
    double HeardTime(Mixer::SourceId source);

    // The clip of a resource path ("Sounds/miss"), decoded once and kept; null (and an error
    // naming the path) when it is missing or not audio.
    AudioClipPtr LoadClip(std::string_view resourcePath);
    // Decodes bytes into a clip at the mixer's rate; null (and an error) when not audio.
    AudioClipPtr Decode(std::string name, const std::vector<std::uint8_t>& bytes) const;

    // Called on the main thread after the output changed; returns an id for removal.
    int AddOutputChangedListener(std::function<void()> listener);
    void RemoveOutputChangedListener(int id);
    // The device back end calls this (from the event loop) when the output changed.
    void NotifyOutputChanged();

    class Device;
    // The sound device in use; null without one.
    const Device* device() const { return device_.get(); }

private:
    class Lock {
    public:
        explicit Lock(Audio& audio);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        Audio& audio_;
    };

    Mixer mixer_;
    std::unique_ptr<Device> device_;
    int bufferFrames_ = 512;
    ClocklessDriver clockless_ = ClocklessDriver::FrameLoopPulls;
    bool wantsDevice_ = false;
    double pulledSeconds_ = 0;
    std::vector<float> scratch_;
    std::vector<float>* capture_ = nullptr;
    std::unordered_map<std::string, AudioClipPtr> clips_;
    std::vector<std::pair<int, std::function<void()>>> outputListeners_;
    int nextListenerId_ = 1;
};

}  // namespace cadence
