/*
 * Checks that the buffer covers the picture, wraps it in an SDL surface and has SDL_image save
 * that as a PNG.
 */
#include "platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"

namespace cadence {

bool WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int width,
              int height) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("no picture to write to " + file.string());
        return false;
    }
    // The surface borrows the pixels without copying, so `rgba` must outlive it. ABGR8888 names a
    // packed 32-bit value, which little-endian machines store as R, G, B, A bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log::Error(std::string("cannot wrap the picture: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::Error("cannot write " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace cadence
