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

// What the UI draws in a frame: indexed triangles cut into batches that share a texture and
// a clip rectangle, so a screen costs a few draw calls. New geometry joins the latest batch
// of its texture and clip unless something drawn since overlaps it (so a list of icons and
// labels is two batches, not two a row), which keeps the picture as drawn in order.
// Untextured geometry (texture null) is drawn in its vertex colours. Cleared and refilled
// each frame (Clear, the Add calls, then Finish); the storage is kept, so a steady screen
// allocates nothing.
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

    // Lays the batches' triangles out one batch after another; indices() and each batch's
    // range are valid from then until the next Clear.
    void Finish();

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    // How far back new geometry looks for a batch to join.
    static constexpr std::size_t kLookBack = 8;

    // The batch new triangles within `bounds` join.
    std::size_t BatchFor(const UiTexturePtr& texture, const UiRect& bounds);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    // Per batch while filling: its triangles and the screen area they cover.
    std::vector<std::vector<std::uint32_t>> batchIndices_;
    std::vector<UiRect> batchBounds_;
    std::vector<UiRect> clips_;
    glm::vec2 screenSize_{1.0f};
};

}  // namespace cadence
