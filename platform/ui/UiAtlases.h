#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/CurrentInstance.h"
#include "platform/StringHash.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTexture.h"

namespace cadence {

// One picture of an atlas: its page, its place there in pixels from the page's top-left
// corner and as texture coordinates.
struct UiSprite {
    UiTexturePtr texture;
    glm::vec2 pixelOrigin{0.0f};
    glm::vec2 pixelSize{0.0f};
    UiRect uv;
};

// The packed sprite atlases of the resource store: "Atlases/<atlas>.json" names the
// sprites and their rectangles on "Atlases/<atlas>.png". An atlas is read on first use and
// kept while the engine lives. An engine service.
class UiAtlases : public CurrentInstance<UiAtlases> {
public:
    // The sprite, or null when the atlas or the sprite is missing (logged once per name).
    const UiSprite* Find(std::string_view atlas, std::string_view sprite);

private:
    friend class Engine;
    UiAtlases() = default;

    struct Atlas {
        std::unordered_map<std::string, UiSprite, StringHash, std::equal_to<>> sprites;
    };
    Atlas Load(const std::string& name) const;

    // Searched with the names as they come, so a lookup allocates nothing.
    std::unordered_map<std::string, Atlas, StringHash, std::equal_to<>> atlases_;
    std::unordered_map<std::string, bool> reported_;
};

}  // namespace cadence
