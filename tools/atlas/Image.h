#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/atlas/RectPacker.h"

namespace cadence::atlas {

// An 8-bit RGBA picture with straight (not premultiplied) alpha, rows top to bottom.
class Image {
public:
    Image() = default;
    Image(int width, int height);  // fully transparent

    // Load and Save throw std::runtime_error naming the file when it cannot be read or written.
    static Image Load(const std::filesystem::path& file);
    // PNG without ancillary chunks: the same pixels always give the same bytes.
    void Save(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint8_t* At(int x, int y) { return &pixels_[(std::size_t(y) * width_ + x) * 4]; }
    const std::uint8_t* At(int x, int y) const {
        return &pixels_[(std::size_t(y) * width_ + x) * 4];
    }

    void Fill(std::uint32_t rgba);
    // Copies src with its top-left corner at (x, y); parts outside this image are dropped.
    void Blit(const Image& src, int x, int y);
    // Draws src over this image at (x, y) with alpha blending.
    void Composite(const Image& src, int x, int y);
    // Repeats the outermost pixels of the area `amount` pixels outwards (within the image), so
    // filtering at a sprite's edge does not pick up its neighbour.
    void Extrude(const Rect& area, int amount);
    // Gives fully transparent pixels the average colour of their coloured neighbours, growing
    // `passes` pixels out from every visible edge. Alpha is unchanged, so nothing visible
    // changes, but filtering with straight alpha no longer darkens the edges towards black.
    void BleedIntoTransparent(int passes);
    Image Crop(const Rect& area) const;
    // Scaled down (never up) to fit within maxWidth x maxHeight, keeping the aspect ratio.
    Image ScaledToFit(int maxWidth, int maxHeight) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace cadence::atlas
