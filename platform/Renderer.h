#pragma once

#include <cstdint>
#include <vector>

namespace cadence {

class World;

// Draws the scene-object tree of a world through its main camera, then the UI canvases
// over it. The implementation over
// the graphics API sits in platform/gl/; the game never sees it.
class Renderer {
public:
    struct FrameInfo {
        int drawCalls = 0;    // all of them, the UI's included
        int uiDrawCalls = 0;  // the UI pass's, drawn over the scene
        int instances = 0;
        double gatherMicros = 0;  // CPU time spent walking the scene into batches
    };

    virtual ~Renderer() = default;
    // One frame into the current framebuffer of `width` by `height` pixels.
    virtual FrameInfo Render(const World& world, int width, int height) = 0;
    // The last frame's pixels, RGBA, top row first.
    virtual std::vector<std::uint8_t> ReadPixels(int width, int height) const = 0;
};

}  // namespace cadence
