#include "data/SpriteAtlas.h"

namespace cadence {

SpriteAtlas::SpriteAtlas(std::string name, const std::vector<std::string>& spriteNames)
    : name_(std::move(name)), sprites_(spriteNames.begin(), spriteNames.end()) {}

std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    if (!sprites_.contains(spriteName)) return std::nullopt;
    return Sprite{name_, std::string(spriteName)};
}

}  // namespace cadence
