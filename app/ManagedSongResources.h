#pragma once

#include <map>
#include <string>

#include "gameplay/level/ISongResources.h"

namespace cadence {

// A round's song through the resource manager: audio from memory, cache, streaming folder or
// the content server, charts decrypted from the resource store.
//
// Songs are decoded for the music player the first time it asks for one. It is the song
// source while it lives.
class ManagedSongResources : public ISongResources {
public:
    void LoadAudio(std::string_view name, std::function<void(bool hasClip)> done) override;
    void LoadNote(std::string_view name, std::function<void()> done) override;
    std::optional<std::string> GetNote(std::string_view name) const override;
    AudioClipPtr GetAudio(std::string_view name) const override;
    bool IsInternetReachable() const override;

private:
    mutable std::map<std::string, AudioClipPtr, std::less<>> clips_;
    Registration registration_{*this};
};

}  // namespace cadence
