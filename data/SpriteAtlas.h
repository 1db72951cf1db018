#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/Sprite.h"

namespace cadence {

// The entry names of one atlas image: which sprites it can give.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    SpriteAtlas(std::string name, const std::vector<std::string>& spriteNames);

    const std::string& name() const { return name_; }
    // The entry of that name, or nullopt when the atlas has none.
    std::optional<Sprite> GetSprite(std::string_view spriteName) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    std::string name_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> sprites_;
};

}  // namespace cadence
