/*
 * Mixes clips into an interleaved stereo buffer in software. Callers hold ids, which Find resolves
 * to a slot in sources_; a stale id resolves to null, and the methods then do nothing or return a
 * neutral value. Play, Stop and the setters only change state, which Mix reads when it renders the
 * next block. One-shots live in a list of their own but take their gain from the source that
 * started them. Mix also feeds a ring buffer that CopyRecentOutput reads back.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cadence {
namespace {

constexpr std::uint32_t kSlotBits = 16;
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;

// Adds `frames` frames of `clip` from `from` to `out` (interleaved stereo) at `gain`.
void AddFrames(const AudioClip& clip, std::int64_t from, std::int64_t frames, float gain,
               float* out) {
    const float* in = clip.samples().data() + from * AudioClip::kChannels;
    const std::int64_t count = frames * AudioClip::kChannels;
    for (std::int64_t i = 0; i < count; ++i)
        out[i] += in[i] * gain;
}

}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate), history_(kHistoryFrames, 0.0f) {}

Mixer::SourceId Mixer::CreateSource() {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(sources_.size());
        sources_.emplace_back();
    }
    Source& source = sources_[slot];
    // Generations are odd, so they are never zero, and each differs from the slot's previous one:
    // 0 gives 1, 1 gives 3, and 0xFFFF wraps to 1. The first source gets id 0x10001; once it is
    // destroyed, its slot is reused as 0x30001 and the old id no longer matches.
    const std::uint32_t generation = ((source.generation + 1) & 0xFFFF) | 1;
    source = Source{};
    source.generation = generation;
    source.alive = true;
    return (generation << kSlotBits) | (slot + 1);
}

void Mixer::DestroySource(SourceId id) {
    Source* source = Find(id);
    if (!source) return;
    // Mix dereferences the source of each one-shot without a null check, so no shot may outlive
    // its source.
    std::erase_if(oneShots_, [id](const OneShot& shot) { return shot.source == id; });
    // The generation has to survive the reset, or the next user of the slot would get the same id
    // again.
    const std::uint32_t generation = source->generation;
    *source = Source{};
    source->generation = generation;
    freeSlots_.push_back((id & kSlotMask) - 1);
}

Mixer::Source* Mixer::Find(SourceId id) {
    return const_cast<Source*>(std::as_const(*this).Find(id));
}

const Mixer::Source* Mixer::Find(SourceId id) const {
    const std::uint32_t slot = id & kSlotMask;
    // An id carries its slot plus one, which leaves id 0 free to mean no source.
    if (slot == 0 || slot > sources_.size()) return nullptr;
    const Source& source = sources_[slot - 1];
    return source.alive && source.generation == (id >> kSlotBits) ? &source : nullptr;
}

void Mixer::SetClip(SourceId id, AudioClipPtr clip) {
    if (Source* source = Find(id)) {
        source->clip = std::move(clip);
        source->playing = false;
        source->position = 0;
    }
}

AudioClipPtr Mixer::clip(SourceId id) const {
    const Source* source = Find(id);
    return source ? source->clip : nullptr;
}

// Keeps the rule MixSource relies on: a playing source has a clip of at least one frame. A looping
// clip without frames would never use up the block there. A source at its end starts over, while
// one paused midway resumes.
void Mixer::Play(SourceId id) {
    Source* source = Find(id);
    if (!source || !source->clip) return;
    if (source->position >= source->clip->frames()) source->position = 0;
    source->playing = source->clip->frames() > 0;
}

void Mixer::Pause(SourceId id) {
    if (Source* source = Find(id)) source->playing = false;
}

void Mixer::Stop(SourceId id) {
    Source* source = Find(id);
    if (!source) return;
    source->playing = false;
    source->position = 0;
    // Unlike Pause, this also ends the source's one-shots.
    std::erase_if(oneShots_, [id](const OneShot& shot) { return shot.source == id; });
}

bool Mixer::isPlaying(SourceId id) const {
    const Source* source = Find(id);
    return source && source->playing;
}

void Mixer::SetPositionFrames(SourceId id, std::int64_t frame) {
    Source* source = Find(id);
    if (!source) return;
    const std::int64_t end = source->clip ? source->clip->frames() : 0;
    source->position = std::clamp<std::int64_t>(frame, 0, end);
}

std::int64_t Mixer::positionFrames(SourceId id) const {
    const Source* source = Find(id);
    return source ? source->position : 0;
}

void Mixer::SetTime(SourceId id, double seconds) {
    // Rounds because truncation could turn a value from time() into the frame before it. At 48000
    // Hz, 0.5 seconds is frame 24000.
    SetPositionFrames(id, static_cast<std::int64_t>(std::llround(seconds * sampleRate_)));
}

double Mixer::time(SourceId id) const {
    return static_cast<double>(positionFrames(id)) / sampleRate_;
}

void Mixer::SetLoop(SourceId id, bool loop) {
    if (Source* source = Find(id)) source->loop = loop;
}

void Mixer::SetVolume(SourceId id, float volume) {
    if (Source* source = Find(id)) source->volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetMute(SourceId id, bool mute) {
    if (Source* source = Find(id)) source->mute = mute;
}

void Mixer::PlayOneShot(SourceId id, AudioClipPtr clip, float scale) {
    if (!Find(id) || !clip || clip->frames() == 0) return;
    oneShots_.push_back(OneShot{id, std::move(clip), 0, scale});
}

void Mixer::MixSource(Source& source, std::span<float> out) {
    const AudioClip& clip = *source.clip;
    const std::int64_t length = clip.frames();
    std::int64_t wanted = static_cast<std::int64_t>(out.size()) / AudioClip::kChannels;
    float* at = out.data();
    // One block can span several passes of a short loop. With 100 frames, position 90 and 256
    // wanted, the pieces are 10, 100, 100 and 46, and the position ends at 46.
    while (wanted > 0 && source.playing) {
        const std::int64_t n = std::min(wanted, length - source.position);
        AddFrames(clip, source.position, n, Gain(source), at);
        source.position += n;
        wanted -= n;
        at += n * AudioClip::kChannels;
        if (source.position >= length) {
            if (source.loop) {
                source.position = 0;
            } else {
                source.playing = false;
            }
        }
    }
}

void Mixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const auto frames = static_cast<std::int64_t>(out.size()) / AudioClip::kChannels;
    if (paused_) {
        // Paused time enters the history as silence, while positions and framesMixed_ stand still.
        Remember(out);
        return;
    }
    for (Source& source : sources_) {
        if (source.alive && source.playing) MixSource(source, out);
    }
    for (OneShot& shot : oneShots_) {
        const std::int64_t n = std::min(frames, shot.clip->frames() - shot.position);
        AddFrames(*shot.clip, shot.position, n, Gain(*Find(shot.source)) * shot.scale, out.data());
        shot.position += n;
    }
    std::erase_if(oneShots_,
                  [](const OneShot& shot) { return shot.position >= shot.clip->frames(); });
    // Sources add up; keep the sum inside full scale rather than wrap in the device.
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
    framesMixed_ += frames;
    Remember(out);
}

void Mixer::Remember(std::span<const float> out) {
    // Steps by whole frames, so only the first channel of each is kept.
    for (std::size_t i = 0; i < out.size(); i += AudioClip::kChannels) {
        history_[historyAt_] = out[i];
        historyAt_ = (historyAt_ + 1) % kHistoryFrames;
    }
}

void Mixer::CopyRecentOutput(std::span<float> out) const {
    const std::size_t n = std::min(out.size(), kHistoryFrames);
    // historyAt_ is the next write position, so the newest n samples end just before it. In a ring
    // of 8 with historyAt_ 3 and n 4, reading starts at 7 and goes on through 0, 1 and 2. Adding
    // the size first keeps the unsigned subtraction from wrapping.
    std::size_t from = (historyAt_ + kHistoryFrames - n) % kHistoryFrames;
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = history_[from];
        from = (from + 1) % kHistoryFrames;
    }
}

}  // namespace cadence
