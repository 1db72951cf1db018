#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/ui/UiRect.h"
#include "platform/ui/UiTexture.h"

namespace cadence {

// One corner of a UI triangle: screen pixels (origin at the lower left), texture
// coordinates (0..1, v down from the image's top row) and a straight RGBA colour.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

// What the UI draws in a frame: indexed triangles in drawing order, cut into batches that
// share a texture and a clip rectangle, so a screen costs a few draw calls. Untextured
// geometry (texture null) is drawn in its vertex colours. Cleared and refilled each frame;
// the storage is kept, so a steady screen allocates nothing.
class UiDrawList {
public:
    struct Batch {
        UiTexturePtr texture;  // null: plain colour
        UiRect clip;           // screen pixels; meaningful when `clipped`
        bool clipped = false;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear(glm::vec2 screenSize);
    glm::vec2 screenSize() const { return screenSize_; }

    // Clipping to a screen rectangle, nested: each push intersects with the one outside.
    void PushClip(const UiRect& screenRect);
    void PopClip();
    bool clipped() const { return !clips_.empty(); }
    const UiRect& clip() const { return clips_.back(); }

    // A quad from four corners in order (lower-left, lower-right, upper-right, upper-left).
    void AddQuad(const UiTexturePtr& texture, const glm::vec2 (&corners)[4],
                 const glm::vec2 (&uvs)[4], glm::u8vec4 color);
    // A convex polygon as a triangle fan from its first corner.
    void AddFan(const UiTexturePtr& texture, std::span<const glm::vec2> corners,
                std::span<const glm::vec2> uvs, glm::u8vec4 color);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    // The batch new triangles join: the last one if texture and clip match, else a new one.
    Batch& BatchFor(const UiTexturePtr& texture);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<UiRect> clips_;
    glm::vec2 screenSize_{1.0f};
};

}  // namespace cadence
