#pragma once

#include <memory>
#include <string>

namespace cadence {

class GlRenderer;
class SdlWindow;
class World;

// Renders the world, UI included, into an offscreen GL surface and writes it as a PNG. Needs
// no display: SDL's offscreen video driver renders through EGL (Mesa llvmpipe works). The
// input's screen is set to the picture's size, so the UI lays out for it.
class OffscreenCapture {
public:
    // None (after a message) when no offscreen GL context can be made.
    static std::unique_ptr<OffscreenCapture> Open(int width, int height);
    ~OffscreenCapture();
    OffscreenCapture(const OffscreenCapture&) = delete;
    OffscreenCapture& operator=(const OffscreenCapture&) = delete;

    // Renders the world as it is now and writes the picture; whether it was written.
    bool Write(const World& world, const std::string& file);

private:
    OffscreenCapture(std::unique_ptr<SdlWindow> window, int width, int height);

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;  // made once the window's context is current
    int width_;
    int height_;
};

// Renders the world now with `renderer` (its context current) at that size and writes the
// picture; whether it was written.
bool RenderToPng(GlRenderer& renderer, const World& world, int width, int height,
                 const std::string& file);

}  // namespace cadence
