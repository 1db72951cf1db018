/*
 * Feeds the mixer's output to a sound device or, when none is open, lets the frame loop draw it
 * through Pull. It also turns resource files into clips at the mixer's rate and keeps them by
 * path. When the device is reopened, the registered listeners are told once the new state is in
 * place.
 */
#include "platform/Audio.h"

#include <cmath>
#include <variant>

#include "platform/AudioDecoder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace cadence {

Audio::Audio(const AudioConfig& config) : mixer_(config.sampleRate) {}

bool Audio::OpenDevice(int bufferFrames, ClocklessDriver clockless) {
    bufferFrames_ = bufferFrames;
    clockless_ = clockless;
    if (clockless == ClocklessDriver::FrameLoopPulls && !Device::DriverKeepsTime()) {
        // Its thread would run the music ahead of real time faster than the round's clock
        // may follow; pulled by frame time the two stay together exactly.
        wantsDevice_ = false;
        Log::Info("Audio: the sound driver keeps no time; the frame loop mixes the output");
        return false;
    }
    wantsDevice_ = true;
    device_ = Device::Open(mixer_, bufferFrames);
    if (!device_) Log::Error("Audio: no sound device; the game plays silently");
    return device_ != nullptr;
}

Audio::~Audio() = default;

// Without a device there is nothing to lock. Do not reopen the device while a Lock is held: the
// destructor unlocks whatever device_ is at that time.
Audio::Lock::Lock(Audio& audio) : audio_(audio) {
    if (audio_.device_) audio_.device_->Lock();
}

Audio::Lock::~Lock() {
    if (audio_.device_) audio_.device_->Unlock();
}

void Audio::ReopenDevice() {
    // The old device is closed first because OpenDevice can return early without touching device_.
    device_.reset();
    OpenDevice(bufferFrames_, clockless_);
    NotifyOutputChanged();
}

void Audio::Pull(double seconds) {
    if (device_ || seconds <= 0) return;
    pulledSeconds_ += seconds;
    // Rounded, not floored: frame times such as 1/144 s add up to a hair under a whole
    // second, which must still be a second of output.
    const std::int64_t due = std::llround(pulledSeconds_ * sampleRate());
    // Taken from the running total, so rounding errors do not add up. At 48000 Hz, frames of 1/144
    // s give 333, 334 and 333 samples per channel, 1000 in all.
    const std::int64_t frames = due - mixer_.framesMixed();
    if (frames <= 0) return;
    scratch_.resize(static_cast<std::size_t>(frames) * AudioClip::kChannels);
    mixer_.Mix(scratch_);
    if (capture_) capture_->insert(capture_->end(), scratch_.begin(), scratch_.end());
}

double Audio::outputLatency() const {
    return device_ ? device_->latencySeconds() : 0.0;
}

double Audio::HeardTime(Mixer::SourceId source) {
    const Lock lock(*this);
    const double mixed = mixer_.time(source);
    if (!device_ || !mixer_.isPlaying(source)) return mixed;
    // The mixer is ahead of the ear by the latency, and the time since the last buffer fills in
    // between its steps. Mixed to 2.00 s with 0.05 s latency and 0.01 s since the buffer, 1.96 s
    // is heard.
    return mixed - device_->latencySeconds() + device_->secondsSinceLastBuffer();
}

AudioClipPtr Audio::LoadClip(std::string_view resourcePath) {
    const std::string key(resourcePath);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    auto bytes = Resources::Current().LoadBytes(resourcePath);
    if (!bytes) return nullptr;
    // "sfx/coin.ogg" gives "coin.ogg". Without a slash, npos + 1 wraps to 0 and the whole key is
    // kept.
    const std::string name = key.substr(key.find_last_of('/') + 1);
    AudioClipPtr clip = Decode(name, *bytes);
    // Failures are not stored, so the next call tries the file again.
    if (clip) clips_.emplace(key, clip);
    return clip;
}

AudioClipPtr Audio::Decode(std::string name, const std::vector<std::uint8_t>& bytes) const {
    auto clip = LoadAudioClip(name, bytes, sampleRate());
    if (auto* error = std::get_if<DecodeError>(&clip)) {
        Log::Error("Audio: cannot decode " + name + ": " + error->message);
        return nullptr;
    }
    return std::get<AudioClipPtr>(clip);
}

int Audio::AddOutputChangedListener(std::function<void()> listener) {
    outputListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Audio::RemoveOutputChangedListener(int id) {
    std::erase_if(outputListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Audio::NotifyOutputChanged() {
    // A copy: a listener may add or remove listeners.
    const auto listeners = outputListeners_;
    // A listener removed by an earlier one is still called in this round, and one added now waits
    // for the next change.
    for (const auto& [id, listener] : listeners)
        listener();
}

}  // namespace cadence
