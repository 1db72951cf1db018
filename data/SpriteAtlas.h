#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/Sprite.h"
#include "platform/StringHash.h"

namespace cadence {

// The entry names of one atlas image: which sprites it can give.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    SpriteAtlas(std::string name, const std::vector<std::string>& spriteNames);
    // The entries the packed "Atlases/<name>.json" lists; none (logged) when it is missing.
    static SpriteAtlas Packed(std::string name);

    const std::string& name() const { return name_; }
    // The entry of that name, or null when the atlas has none. Kept by the atlas, so rows
    // that show one allocate nothing.
    const Sprite* GetSprite(std::string_view spriteName) const;

private:
    std::string name_;
    std::unordered_map<std::string, Sprite, StringHash, std::equal_to<>> sprites_;
};

}  // namespace cadence
