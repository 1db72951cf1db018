/*
 * Passes song requests on to the resource manager and adds one thing of its own, a store of
 * decoded clips. Loading and decoding are separate steps: LoadAudio fetches the file, and GetAudio
 * decodes it on first use.
 */
#include "ManagedSongResources.h"

#include "content/GameUtility.h"
#include "content/ResourcesManager.h"
#include "platform/Audio.h"

namespace cadence {

void ManagedSongResources::LoadAudio(std::string_view name, std::function<void(bool)> done) {
    ResourcesManager::Instance()->LoadAudio(
        std::string(name), nullptr,
        [done = std::move(done)](const ResourcesManager::Audio& clip, const std::string&) {
            // Tells only that audio data arrived; it is not decoded yet, so GetAudio can still
            // return null.
            if (done) done(clip != nullptr);
        });
}

void ManagedSongResources::LoadNote(std::string_view name, std::function<void()> done) {
    ResourcesManager::Instance()->LoadNote(
        std::string(name), nullptr, [done = std::move(done)](const std::optional<std::string>&) {
            // Called whether or not a chart came; GetNote tells which.
            if (done) done();
        });
}

std::optional<std::string> ManagedSongResources::GetNote(std::string_view name) const {
    return ResourcesManager::Instance()->GetNote(name);
}

AudioClipPtr ManagedSongResources::GetAudio(std::string_view name) const {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const ResourcesManager::Audio file = ResourcesManager::Instance()->GetAudio(name);
    if (!file) return nullptr;
    AudioClipPtr clip = Audio::Current().Decode(std::string(name), file->bytes);
    // Only successful decodes are kept, so a failed one is tried again at the next call.
    if (clip) clips_.emplace(std::string(name), clip);
    return clip;
}

bool ManagedSongResources::IsInternetReachable() const {
    return GameUtility::NetAvailable();
}

}  // namespace cadence
