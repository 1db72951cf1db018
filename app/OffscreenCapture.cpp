/*
 * Draws worlds on a window that is never shown, keeping one GL context for the object's lifetime.
 * Open makes the window first because the renderer built in the constructor needs its context;
 * each Write then goes through RenderToPng, which draws, reads the pixels back and encodes them.
 */
#include "OffscreenCapture.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Input.h"
#include "platform/PngFile.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace cadence {

std::unique_ptr<OffscreenCapture> OffscreenCapture::Open(int width, int height) {
    // The final 0 keeps a driver already set in the environment. SDL reads the variable when its
    // video starts, so this comes before the window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = SdlWindow::Open({.width = width, .height = height, .vsync = false});
    if (!window) {
        std::fprintf(stderr, "cadence: no offscreen GL context could be made (see the log)\n");
        return nullptr;
    }
    Input::SetScreenSize(width, height);
    return std::unique_ptr<OffscreenCapture>(
        new OffscreenCapture(std::move(window), width, height));
}

OffscreenCapture::OffscreenCapture(std::unique_ptr<SdlWindow> window, int width, int height)
    : window_(std::move(window)),
      renderer_(std::make_unique<GlRenderer>()),
      width_(width),
      height_(height) {}

// Defined here, where both owned types are complete. The renderer is declared after the window, so
// it is destroyed first, while the context still exists.
OffscreenCapture::~OffscreenCapture() = default;

bool OffscreenCapture::Write(const World& world, const std::string& file) {
    return RenderToPng(*renderer_, world, width_, height_, file);
}

bool RenderToPng(GlRenderer& renderer, const World& world, int width, int height,
                 const std::string& file) {
    renderer.Render(world, width, height);
    return WritePng(file, renderer.ReadPixels(width, height), width, height);
}

}  // namespace cadence
