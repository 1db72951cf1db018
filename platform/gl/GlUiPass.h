#pragma once

#include <epoxy/gl.h>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/gl/GlProgram.h"
#include "platform/ui/UiDrawList.h"

namespace cadence {

// Draws the UI over the frame: one draw call per batch of the list, in screen pixels,
// straight alpha blended (the atlases store straight colours). Textures are uploaded on
// first use and again when their version moves on; a texture nobody holds any more is
// released. Needs a current GL context for its whole life.
class GlUiPass {
public:
    GlUiPass();
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // Draws `list` into the bound framebuffer of `width` x `height` pixels; the list's
    // screen size maps onto it. Returns the number of draw calls.
    int Draw(const UiDrawList& list, int width, int height);

private:
    struct GpuTexture {
        std::weak_ptr<const UiTexture> source;
        GLuint id = 0;
        std::uint64_t version = 0;
    };
    GLuint Bind(const UiTexturePtr& texture);
    void ReleaseUnused();

    GlProgram program_;
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLuint white_ = 0;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace cadence
