/*
 * Keeps a picture as one packed array of RGBA bytes and leaves decoding, encoding and resampling
 * to stb. Pixel positions go through At, which does not check its range, so the drawing methods
 * clip to the picture themselves, while an area passed in for cropping or extruding must already
 * lie inside it. Drawing and edge filling change the pixels in place; cropping and scaling return
 * a new picture.
 */
#include "tools/atlas/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace cadence::atlas {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height * 4, 0) {}

Image Image::Load(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb convert any file to RGBA, so the buffer holds exactly the w
    // * h * 4 bytes copied below. The deleter frees it even if the Image constructor throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &w, &h, &channels, 4),
                                                   stbi_image_free);
    if (!data) {
        throw std::runtime_error(file.string() +
                                 ": cannot read the image: " + stbi_failure_reason());
    }
    Image image(w, h);
    std::memcpy(image.pixels_.data(), data.get(), image.pixels_.size());
    return image;
}

void Image::Save(const std::filesystem::path& file) const {
    // Smaller files for the application package; the encoder has no clock or randomness.
    stbi_write_png_compression_level = 9;
    // The size is tested first, so an empty picture throws instead of reaching the encoder.
    if (width_ <= 0 || height_ <= 0 ||
        !stbi_write_png(file.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        throw std::runtime_error(file.string() + ": cannot write the image");
    }
}

// The colour reads 0xRRGGBBAA and is split by shifts, so the byte order of the machine does not
// matter: 0x1d1240ff is stored as 1d, 12, 40, ff.
void Image::Fill(std::uint32_t rgba) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = std::uint8_t(rgba >> 24);
        pixels_[i + 1] = std::uint8_t(rgba >> 16);
        pixels_[i + 2] = std::uint8_t(rgba >> 8);
        pixels_[i + 3] = std::uint8_t(rgba);
    }
}

void Image::Blit(const Image& src, int x, int y) {
    // Columns are clipped once for all rows. A source 10 wide at x = -3 gives x0 = 0 and x1 = 7
    // and is read from its column 3.
    const int x0 = std::max(0, x), x1 = std::min(width_, x + src.width_);
    if (x0 >= x1) return;
    for (int sy = 0; sy < src.height_; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= height_) continue;
        std::memcpy(At(x0, dy), src.At(x0 - x, sy), std::size_t(x1 - x0) * 4);
    }
}

void Image::Composite(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy) {
        for (int sx = 0; sx < src.width_; ++sx) {
            const int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            const std::uint8_t* s = src.At(sx, sy);
            std::uint8_t* d = At(dx, dy);
            // Straight alpha needs colours weighted by alpha, summed, then divided by the
            // resulting alpha. A value of 200 at alpha 128 over an opaque 100: keep is 127, outA
            // 255, mixed 25600 + 12700 = 38300, and the result 150.
            const int a = s[3], keep = 255 - a;
            const int outA = a + d[3] * keep / 255;
            for (int c = 0; c < 3; ++c) {
                const int mixed = s[c] * a + d[c] * d[3] * keep / 255;
                d[c] = std::uint8_t(outA ? mixed / outA : 0);
            }
            d[3] = std::uint8_t(outA);
        }
    }
}

void Image::Extrude(const Rect& area, int amount) {
    if (area.w <= 0 || area.h <= 0) return;
    for (int step = 1; step <= amount; ++step) {
        // For x = 10 and w = 4, step 1 fills column 9 from 10 and column 14 from 13.
        const int left = area.x - step, right = area.Right() - 1 + step;
        for (int y = area.y; y < area.Bottom(); ++y) {
            if (left >= 0) std::memcpy(At(left, y), At(area.x, y), 4);
            if (right < width_) std::memcpy(At(right, y), At(area.Right() - 1, y), 4);
        }
    }
    // Rows last, across the widened span, so the corners are filled too.
    const int x0 = std::max(0, area.x - amount);
    const int x1 = std::min(width_, area.Right() + amount);
    for (int step = 1; step <= amount; ++step) {
        const int top = area.y - step, bottom = area.Bottom() - 1 + step;
        if (top >= 0) std::memcpy(At(x0, top), At(x0, area.y), std::size_t(x1 - x0) * 4);
        if (bottom < height_) {
            std::memcpy(At(x0, bottom), At(x0, area.Bottom() - 1), std::size_t(x1 - x0) * 4);
        }
    }
}

void Image::BleedIntoTransparent(int passes) {
    // Filled pixels keep alpha 0, so alpha cannot tell them from untouched ones; this separate
    // flag can.
    std::vector<std::uint8_t> coloured(std::size_t(width_) * height_);
    for (std::size_t i = 0; i < coloured.size(); ++i)
        coloured[i] = pixels_[i * 4 + 3] != 0;
    std::vector<std::size_t> grown;
    for (int pass = 0; pass < passes; ++pass) {
        grown.clear();
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t i = std::size_t(y) * width_ + x;
                if (coloured[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(height_ - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(width_ - 1, x + 1); ++nx) {
                        if (!coloured[std::size_t(ny) * width_ + nx]) continue;
                        const std::uint8_t* n = At(nx, ny);
                        for (int c = 0; c < 3; ++c)
                            sum[c] += n[c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                std::uint8_t* p = At(x, y);
                for (int c = 0; c < 3; ++c)
                    p[c] = std::uint8_t(sum[c] / count);
                grown.push_back(i);
            }
        }
        // Nothing left to fill, or no colour to grow from, as in a fully transparent picture.
        if (grown.empty()) break;
        // Marked after the pass so each pass grows by exactly one pixel, whatever the order.
        for (std::size_t i : grown)
            coloured[i] = 1;
    }
}

Image Image::Crop(const Rect& area) const {
    Image out(area.w, area.h);
    for (int y = 0; y < area.h; ++y) {
        std::memcpy(out.At(0, y), At(area.x, area.y + y), std::size_t(area.w) * 4);
    }
    return out;
}

Image Image::ScaledToFit(int maxWidth, int maxHeight) const {
    // The smaller ratio makes both sides fit: 160 x 40 into 80 x 80 scales by 0.5 to 80 x 20.
    const double scale = std::min({1.0, double(maxWidth) / width_, double(maxHeight) / height_});
    // Rounds to nearest but keeps at least one pixel: a height of 2 scaled by 0.2 would otherwise
    // become 0.
    const int w = std::max(1, int(width_ * scale + 0.5));
    const int h = std::max(1, int(height_ * scale + 0.5));
    if (w == width_ && h == height_) return *this;
    Image out(w, h);
    // Row strides of 0 mean packed rows; 4 is the channel count and 3 the index of alpha. Knowing
    // alpha, stb weights the colours by it, so the hidden colour of transparent pixels does not
    // tint the edges.
    stbir_resize_uint8_srgb(pixels_.data(), width_, height_, 0, out.pixels_.data(), w, h, 0, 4, 3,
                            0);
    return out;
}

}  // namespace cadence::atlas
