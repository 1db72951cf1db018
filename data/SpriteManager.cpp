/*
 * Sets up a manager on its own scene object, loads its two atlases and resolves icon names against
 * them. A missing song icon falls back to DefIcon, while the other lookups return null and leave
 * the choice to the caller.
 */
#include "data/SpriteManager.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace cadence {

SpriteManager& SpriteManager::CreateShipped() {
    GameObject* object = GameObject::Create("SpriteManager");
    World::Current().DontDestroyOnLoad(object);
    auto* manager = object->AddComponent<SpriteManager>();
    manager->IconSongAtlas = SpriteAtlas::Packed("IconSongAtlas");
    manager->IconActorAtlas = SpriteAtlas::Packed("IconActorAtlas");
    // Built by hand rather than looked up, so the fallback is set even when the atlas came out
    // empty.
    manager->DefIcon = Sprite{"IconSongAtlas", "DefIcon"};
    return *manager;
}

const Sprite& SpriteManager::GetIconSong(std::string_view cover) const {
    const Sprite* sprite = IconSongAtlas.GetSprite(cover);
    return sprite ? *sprite : DefIcon;
}

const Sprite* SpriteManager::GetSongType(std::size_t index) const {
    return index < SongTypeImage.size() ? &SongTypeImage[index] : nullptr;
}

const Sprite* SpriteManager::GetIconActor(std::string_view icon) const {
    return IconActorAtlas.GetSprite(icon);
}

void SpriteManager::OnDestroy() {
    // A newer manager may already have replaced this one, and its registration must survive.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace cadence
