/*
 * Keeps a map from entry name to Sprite for one atlas, filled from a given list or from the keys
 * of a packed JSON document. Lookups return pointers into that map, so they are valid only while
 * the atlas and its entry exist.
 */
#include "data/SpriteAtlas.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace cadence {

SpriteAtlas::SpriteAtlas(std::string name, const std::vector<std::string>& spriteNames)
    : name_(std::move(name)) {
    // Of two equal names the first entry stays; the second would be identical.
    for (const std::string& spriteName : spriteNames)
        sprites_.emplace(spriteName, Sprite{name_, spriteName});
}

SpriteAtlas SpriteAtlas::Packed(std::string name) {
    const std::string path = "Atlases/" + name + ".json";
    std::vector<std::string> spriteNames;
    if (const nlohmann::json* doc = Resources::Current().LoadJson(path)) {
        // Only the keys count, not their values. A document without an object under "sprites" ends
        // like an absent one: an empty atlas and the error below.
        if (const auto sprites = doc->find("sprites");
            sprites != doc->end() && sprites->is_object())
            for (const auto& entry : sprites->items())
                spriteNames.push_back(entry.key());
    }
    if (spriteNames.empty()) Log::Error(path + ": no sprites listed; its pictures will be missing");
    return SpriteAtlas(std::move(name), spriteNames);
}

const Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const auto found = sprites_.find(spriteName);
    return found != sprites_.end() ? &found->second : nullptr;
}

}  // namespace cadence
