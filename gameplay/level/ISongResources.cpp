/*
 * Caches chart texts by name: LoadNote fills the map and GetNote copies from it, so the load has
 * to come first. Here the callbacks run before the load call returns.
 */
#include "gameplay/level/ISongResources.h"

#include "data/GameUtility.h"
#include "data/TableParser.h"

namespace cadence {

void ISongResources::LoadAudio(std::string_view /*name*/, std::function<void(bool)> done) {
    if (done) done(true);
}

void ISongResources::LoadNote(std::string_view name, std::function<void()> done) {
    // A failed read leaves the map alone, so a text cached earlier stays.
    if (auto text = ReadPackedNote(name)) notes_[std::string(name)] = std::move(*text);
    if (done) done();
}

std::optional<std::string> ISongResources::GetNote(std::string_view name) const {
    const auto it = notes_.find(name);
    if (it == notes_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> ISongResources::ReadPackedNote(std::string_view name) {
    return TableParser::ReadSealedAsset("Notes/" + GameUtility::GetBase64Name(name));
}

ISongResources& ISongResources::Current() {
    return Registration::Current();
}

}  // namespace cadence
