#include "platform/ui/UiDrawList.h"

namespace cadence {

void UiDrawList::Clear(glm::vec2 screenSize) {
    screenSize_ = screenSize;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    for (std::vector<std::uint32_t>& indices : batchIndices_)
        indices.clear();
    batchBounds_.clear();
    clips_.clear();
}

void UiDrawList::PushClip(const UiRect& screenRect) {
    clips_.push_back(clips_.empty() ? screenRect : clips_.back().Intersect(screenRect));
}

void UiDrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

namespace {

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

std::size_t UiDrawList::BatchFor(const UiTexturePtr& texture, const UiRect& bounds) {
    const bool isClipped = clipped();
    const std::size_t stop = batches_.size() > kLookBack ? batches_.size() - kLookBack : 0;
    for (std::size_t k = batches_.size(); k-- > stop;) {
        const Batch& b = batches_[k];
        if (b.texture == texture && b.clipped == isClipped && (!isClipped || b.clip == clip()))
            return k;
        // Joining an earlier batch would draw this under what overlaps it here.
        if (Overlap(batchBounds_[k], bounds)) break;
    }
    Batch& batch = batches_.emplace_back();
    batch.texture = texture;
    batch.clipped = isClipped;
    if (isClipped) batch.clip = clip();
    batchBounds_.push_back(bounds);
    if (batchIndices_.size() < batches_.size()) batchIndices_.emplace_back();
    return batches_.size() - 1;
}

void UiDrawList::AddQuad(const UiTexturePtr& texture, const glm::vec2 (&corners)[4],
                         const glm::vec2 (&uvs)[4], glm::u8vec4 color) {
    AddFan(texture, corners, uvs, color);
}

void UiDrawList::AddFan(const UiTexturePtr& texture, std::span<const glm::vec2> corners,
                        std::span<const glm::vec2> uvs, glm::u8vec4 color) {
    if (corners.size() < 3 || uvs.size() != corners.size() || color.a == 0) return;
    if (clipped() && clip().empty()) return;
    UiRect bounds{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        bounds.min = glm::min(bounds.min, c);
        bounds.max = glm::max(bounds.max, c);
    }
    const std::size_t k = BatchFor(texture, bounds);
    batchBounds_[k].min = glm::min(batchBounds_[k].min, bounds.min);
    batchBounds_[k].max = glm::max(batchBounds_[k].max, bounds.max);
    std::vector<std::uint32_t>& indices = batchIndices_[k];
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices_.push_back({corners[i], uvs[i], color});
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

void UiDrawList::Finish() {
    indices_.clear();
    for (std::size_t k = 0; k < batches_.size(); ++k) {
        batches_[k].firstIndex = static_cast<std::uint32_t>(indices_.size());
        batches_[k].indexCount = static_cast<std::uint32_t>(batchIndices_[k].size());
        indices_.insert(indices_.end(), batchIndices_[k].begin(), batchIndices_[k].end());
    }
}

}  // namespace cadence
