/*
 * Collects a frame's geometry in shared vertex and index arrays, with batches marking which index
 * range uses which texture and clip. A frame starts with Clear, then mixes clip pushes and pops
 * with quads and fans. New triangles can join only the last batch, never an earlier match, because
 * that would change the drawing order.
 */
#include "platform/ui/UiDrawList.h"

namespace cadence {

void UiDrawList::Clear(glm::vec2 screenSize) {
    screenSize_ = screenSize;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
}

void UiDrawList::PushClip(const UiRect& screenRect) {
    // Disjoint rectangles leave an empty clip on the stack, so pops still balance and AddFan drops
    // what is drawn inside.
    clips_.push_back(clips_.empty() ? screenRect : clips_.back().Intersect(screenRect));
}

void UiDrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

UiDrawList::Batch& UiDrawList::BatchFor(const UiTexturePtr& texture) {
    const bool isClipped = clipped();
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.clipped == isClipped &&
            (!isClipped || last.clip == clip()))
            return last;
    }
    Batch& batch = batches_.emplace_back();
    batch.texture = texture;
    batch.clipped = isClipped;
    if (isClipped) batch.clip = clip();
    batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
    return batch;
}

void UiDrawList::AddQuad(const UiTexturePtr& texture, const glm::vec2 (&corners)[4],
                         const glm::vec2 (&uvs)[4], glm::u8vec4 color) {
    AddFan(texture, corners, uvs, color);
}

void UiDrawList::AddFan(const UiTexturePtr& texture, std::span<const glm::vec2> corners,
                        std::span<const glm::vec2> uvs, glm::u8vec4 color) {
    // Tested before BatchFor, so rejected shapes leave no batch without indices.
    if (corners.size() < 3 || uvs.size() != corners.size() || color.a == 0) return;
    if (clipped() && clip().empty()) return;
    Batch& batch = BatchFor(texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices_.push_back({corners[i], uvs[i], color});
    // Four corners with base 8 give triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    batch.indexCount = static_cast<std::uint32_t>(indices_.size()) - batch.firstIndex;
}

}  // namespace cadence
