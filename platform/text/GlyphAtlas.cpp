/*
 * Packs glyph images into rows on texture pages and remembers each position by key. Add asks Place
 * for a free corner, copies the pixels there and marks the page changed; Find then answers from
 * the map. Only the last page takes new glyphs, so space left on earlier ones stays empty.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace cadence {

// Face from bit 48, size in bits 32 to 47, glyph in the low 32: face 1, size 20, glyph 5 gives
// 0x0001001400000005.
std::uint64_t GlyphAtlas::Key(std::size_t face, std::uint32_t glyph, int pixelSize) {
    return (static_cast<std::uint64_t>(face) << 48) |
           (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) | glyph;
}

const AtlasGlyph* GlyphAtlas::Find(std::uint64_t key) const {
    const auto it = glyphs_.find(key);
    return it == glyphs_.end() ? nullptr : &it->second;
}

void GlyphAtlas::Clear() {
    pages_.clear();
    glyphs_.clear();
    ++generation_;
}

// Expects a block that fits an empty page with padding on both sides, which Add checks first.
// Blocks 100 wide start at x = 1, 102, 203 and so on, ten to a row; the eleventh starts a new row
// below the tallest block so far.
std::pair<int, int> GlyphAtlas::Place(int width, int height, int& page) {
    auto fits = [&](const Page& p) {
        const bool inRow = p.cursorX + width + kPadding <= kPageSize;
        const int top = inRow ? p.cursorY : p.cursorY + p.rowHeight + kPadding;
        return top + height + kPadding <= kPageSize;
    };
    if (pages_.empty() || !fits(pages_.back())) {
        pages_.emplace_back();
        pages_.back().texture =
            std::make_shared<UiTexture>(kPageSize, kPageSize, UiTexture::Format::Alpha8);
    }
    Page& p = pages_.back();
    if (p.cursorX + width + kPadding > kPageSize) {  // next row
        p.cursorY += p.rowHeight + kPadding;
        p.cursorX = kPadding;
        p.rowHeight = 0;
    }
    const std::pair<int, int> corner{p.cursorX, p.cursorY};
    p.cursorX += width + kPadding;
    p.rowHeight = std::max(p.rowHeight, height);
    page = static_cast<int>(pages_.size()) - 1;
    return corner;
}

const AtlasGlyph& GlyphAtlas::Add(std::uint64_t key, int width, int height, int pitch,
                                  const std::uint8_t* rows, int left, int top) {
    AtlasGlyph glyph{0, 0, 0, width, height, left, top};
    const bool drawable = width > 0 && height > 0 && width + 2 * kPadding <= kPageSize &&
                          height + 2 * kPadding <= kPageSize;
    if (!drawable) {
        // The empty entry is still stored, so Find succeeds the next time.
        glyph.width = glyph.height = 0;
    } else {
        const auto [x, y] = Place(width, height, glyph.page);
        glyph.x = x;
        glyph.y = y;
        UiTexture& page = *pages_[static_cast<std::size_t>(glyph.page)].texture;
        for (int row = 0; row < height; ++row)
            std::memcpy(&page.pixels()[static_cast<std::size_t>(y + row) * kPageSize +
                                       static_cast<std::size_t>(x)],
                        rows + static_cast<std::ptrdiff_t>(row) * pitch,
                        static_cast<std::size_t>(width));
        page.MarkChanged();
    }
    // References to map entries survive later insertions, and hold until Clear.
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace cadence
