#include "ManagedSongResources.h"

#include "content/ResourcesManager.h"

namespace cadence {

void ManagedSongResources::LoadAudio(std::string_view name, std::function<void(bool)> done) {
    ResourcesManager::Instance()->LoadAudio(
        std::string(name), nullptr,
        [done = std::move(done)](const ResourcesManager::Audio& clip, const std::string&) {
            if (done) done(clip != nullptr);
        });
}

void ManagedSongResources::LoadNote(std::string_view name, std::function<void()> done) {
    ResourcesManager::Instance()->LoadNote(
        std::string(name), nullptr, [done = std::move(done)](const std::optional<std::string>&) {
            if (done) done();
        });
}

std::optional<std::string> ManagedSongResources::GetNote(std::string_view name) const {
    return ResourcesManager::Instance()->GetNote(name);
}

}  // namespace cadence
