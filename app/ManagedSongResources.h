#pragma once

#include "gameplay/level/ISongResources.h"

namespace cadence {

// A round's song through the resource manager: audio from memory, cache, streaming folder or
// the content server, charts decrypted from the resource store.
//
// The round is told only whether a clip came; once the audio facility decodes clips, this is
// where the decoded clip of the AudioFile goes to the music player.
//
// It is the song source while it lives.
class ManagedSongResources : public ISongResources {
public:
    ManagedSongResources() { SetCurrent(this); }
    ~ManagedSongResources() override { SetCurrent(nullptr); }
    ManagedSongResources(const ManagedSongResources&) = delete;
    ManagedSongResources& operator=(const ManagedSongResources&) = delete;

    void LoadAudio(std::string_view name, std::function<void(bool hasClip)> done) override;
    void LoadNote(std::string_view name, std::function<void()> done) override;
    std::optional<std::string> GetNote(std::string_view name) const override;
};

}  // namespace cadence
