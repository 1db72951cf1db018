/*
 * Gives each texture a process-wide id and sizes its zeroed pixel buffer.
 */
#include "platform/ui/UiTexture.h"

#include <algorithm>
#include <atomic>

namespace cadence {
namespace {

std::atomic<std::uint64_t> nextTextureId{1};

}  // namespace

UiTexture::UiTexture(int width, int height, Format format)
    : id_(nextTextureId++), width_(0), height_(0), format_(format) {
    Resize(width, height);
}

void UiTexture::Resize(int width, int height) {
    // Sizes below 1 are raised to 1, so the buffer is never empty and dividing by the size is
    // defined.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0);
    MarkChanged();
}

}  // namespace cadence
