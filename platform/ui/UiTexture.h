#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace cadence {

// A picture the UI draws from, kept on the CPU: an atlas page or the glyph atlas. Its
// owner changes the pixels and calls MarkChanged; the GPU copy is refreshed when the version
// it holds is older. Rows run top to bottom; colours are straight (not premultiplied).
class UiTexture {
public:
    enum class Format {
        Rgba8,   // 4 bytes a pixel
        Alpha8,  // 1 byte a pixel: coverage only (glyphs), drawn in the vertex colour
    };

    UiTexture(int width, int height, Format format);
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Rgba8 ? 4 : 1; }
    // Unique for the process, so a GPU cache can key on it.
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Call after changing the pixels or the size.
    void MarkChanged() { ++version_; }
    // New size; the pixels are cleared.
    void Resize(int width, int height);

private:
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    int width_;
    int height_;
    Format format_;
};

using UiTexturePtr = std::shared_ptr<const UiTexture>;

}  // namespace cadence
