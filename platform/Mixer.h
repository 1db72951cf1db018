#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/AudioClip.h"

namespace cadence {

// Our mixer: sources that play clips, and one-shots that overlap on a source. Positions are
// counted in whole sample frames, so a source's time is exactly what it has played. Not
// thread-safe: the audio output calls Mix under its own lock.
class Mixer {
public:
    // 0 never names a source.
    using SourceId = std::uint32_t;

    explicit Mixer(int sampleRate);

    int sampleRate() const { return sampleRate_; }

    SourceId CreateSource();
    // Ends its one-shots too. Unknown ids are ignored.
    void DestroySource(SourceId id);

    // A new clip stops the source and rewinds it.
    void SetClip(SourceId id, AudioClipPtr clip);
    AudioClipPtr clip(SourceId id) const;

    // Plays from the current position; a source that ran to its end starts over.
    void Play(SourceId id);
    void Pause(SourceId id);
    // Rewinds and ends the source's one-shots.
    void Stop(SourceId id);
    bool isPlaying(SourceId id) const;

    void SetPositionFrames(SourceId id, std::int64_t frame);
    std::int64_t positionFrames(SourceId id) const;
    void SetTime(SourceId id, double seconds);
    double time(SourceId id) const;

    void SetLoop(SourceId id, bool loop);
    void SetVolume(SourceId id, float volume);
    void SetMute(SourceId id, bool mute);

    // Plays `clip` once over whatever the source plays, at the source's volume × `scale`.
    void PlayOneShot(SourceId id, AudioClipPtr clip, float scale);
    std::size_t oneShotCount() const { return oneShots_.size(); }

    // Holds every source where it is (the whole game paused); output is silence meanwhile.
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    // Fills interleaved stereo frames (out.size() / 2 of them) and advances every source.
    void Mix(std::span<float> out);
    std::int64_t framesMixed() const { return framesMixed_; }

    // The last frames of the output's first channel, oldest first (zeros before any output).
    // At most kHistoryFrames.
    static constexpr std::size_t kHistoryFrames = 4096;
    void CopyRecentOutput(std::span<float> out) const;

private:
    struct Source {
        std::uint32_t generation = 0;
        bool alive = false;
        AudioClipPtr clip;
        std::int64_t position = 0;
        bool playing = false;
        bool loop = false;
        bool mute = false;
        float volume = 1;
    };
    struct OneShot {
        SourceId source;
        AudioClipPtr clip;
        std::int64_t position;
        float scale;
    };

    Source* Find(SourceId id);
    const Source* Find(SourceId id) const;
    float Gain(const Source& source) const { return source.mute ? 0.0f : source.volume; }
    // Adds `frames` of the source's clip from its position to out, wrapping when it loops.
    void MixSource(Source& source, std::span<float> out);
    void Remember(std::span<const float> out);

    int sampleRate_;
    std::vector<Source> sources_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
    std::int64_t framesMixed_ = 0;
    std::vector<float> history_;
    std::size_t historyAt_ = 0;
};

}  // namespace cadence
