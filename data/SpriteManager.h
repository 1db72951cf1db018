#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "data/Sprite.h"
#include "data/SpriteAtlas.h"
#include "platform/Component.h"

namespace cadence {

// Finds the icons of songs (by SongData::Cover) and outfits (by ActorData::Icon) in their
// atlases. A scene object; the one created last is Instance() until it is destroyed.
class SpriteManager : public Component {
public:
    // The live manager, or nullptr before one is created.
    static SpriteManager* Instance() { return instance_; }

    SpriteAtlas IconSongAtlas;
    SpriteAtlas IconActorAtlas;
    std::vector<Sprite> SongTypeImage;  // badge pictures by index
    Sprite DefIcon;                     // song icon missing from the atlas

    Sprite GetIconSong(std::string_view cover) const;
    // nullopt for an index outside SongTypeImage.
    std::optional<Sprite> GetSongType(std::size_t index) const;
    std::optional<Sprite> GetIconActor(std::string_view icon) const;

protected:
    void Init() override { instance_ = this; }
    void OnDestroy() override;

private:
    static inline SpriteManager* instance_ = nullptr;
};

}  // namespace cadence
