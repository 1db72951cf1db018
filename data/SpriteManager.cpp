#include "data/SpriteManager.h"

namespace cadence {

Sprite SpriteManager::GetIconSong(std::string_view cover) const {
    return IconSongAtlas.GetSprite(cover).value_or(DefIcon);
}

std::optional<Sprite> SpriteManager::GetSongType(std::size_t index) const {
    if (index >= SongTypeImage.size()) return std::nullopt;
    return SongTypeImage[index];
}

std::optional<Sprite> SpriteManager::GetIconActor(std::string_view icon) const {
    return IconActorAtlas.GetSprite(icon);
}

void SpriteManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace cadence
