/*
 * Turns a JSON table of rectangles and a PNG page into sprites that share one decoded texture, and
 * finds them by atlas and sprite name. Find calls Load when an atlas name is first asked for and
 * stores the result even if loading failed, so a broken atlas becomes an empty one and is not read
 * again. The pointers it returns lead into map nodes, which stay in place as other atlases are
 * added.
 */
#include "platform/ui/UiAtlases.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace cadence {
namespace {

// The PNG's pixels as straight RGBA, top row first; null after an error naming it.
std::shared_ptr<UiTexture> DecodePng(const Bytes& png, const std::string& path) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        Log::Error(path + ": cannot decode the atlas image: " + IMG_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on any endianness, which the plain byte
    // copy below depends on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        Log::Error(path + ": cannot convert the atlas image: " + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<UiTexture>(rgba->w, rgba->h, UiTexture::Format::Rgba8);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    // SDL may pad its rows, so pitch can exceed width * 4, while the texture's rows are packed;
    // one copy of the whole block would then skew the picture.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->pixels().data() + row * y,
                    static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

UiAtlases::Atlas UiAtlases::Load(const std::string& name) const {
    Atlas atlas;
    const std::string base = "Atlases/" + name;
    const nlohmann::json* doc = Resources::Current().LoadJson(base + ".json");
    if (!doc) return atlas;
    const auto png = Resources::Current().LoadBytes(base + ".png");
    if (!png) return atlas;
    const std::shared_ptr<UiTexture> page = DecodePng(*png, base + ".png");
    if (!page) return atlas;
    const auto sprites = doc->find("sprites");
    if (sprites == doc->end() || !sprites->is_object()) {
        Log::Error(base + ".json: no \"sprites\" object");
        return atlas;
    }
    const glm::vec2 pageSize(page->width(), page->height());
    // A missing number counts as 0. On a 256x256 page, x 128, y 0, w 64, h 32 gives uv (0.5, 0) to
    // (0.75, 0.125).
    for (const auto& [spriteName, r] : sprites->items()) {
        const glm::vec2 origin(r.value("x", 0.0f), r.value("y", 0.0f));
        const glm::vec2 size(r.value("w", 0.0f), r.value("h", 0.0f));
        atlas.sprites[spriteName] =
            UiSprite{page, origin, size, {origin / pageSize, (origin + size) / pageSize}};
    }
    return atlas;
}

const UiSprite* UiAtlases::Find(std::string_view atlas, std::string_view sprite) {
    auto at = atlases_.find(atlas);
    if (at == atlases_.end())
        at = atlases_.emplace(std::string(atlas), Load(std::string(atlas))).first;
    const auto found = at->second.sprites.find(sprite);
    if (found != at->second.sprites.end()) return &found->second;
    const std::string key = std::string(atlas) + "/" + std::string(sprite);
    if (!reported_[key]) {
        reported_[key] = true;
        Log::Error("no sprite " + key + " in the atlases");
    }
    return nullptr;
}

}  // namespace cadence
