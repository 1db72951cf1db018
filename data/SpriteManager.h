#pragma once

#include <cstddef>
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
    // A manager over the packed song and outfit atlases that lives across scene switches.
    static SpriteManager& CreateShipped();

    SpriteAtlas IconSongAtlas;
    SpriteAtlas IconActorAtlas;
    std::vector<Sprite> SongTypeImage;  // badge pictures by index
    Sprite DefIcon;                     // song icon missing from the atlas

    const Sprite& GetIconSong(std::string_view cover) const;
    // Null for an index outside SongTypeImage.
    const Sprite* GetSongType(std::size_t index) const;
    const Sprite* GetIconActor(std::string_view icon) const;

protected:
    void Init() override { instance_ = this; }
    void OnDestroy() override;

private:
    static inline SpriteManager* instance_ = nullptr;
};

}  // namespace cadence
