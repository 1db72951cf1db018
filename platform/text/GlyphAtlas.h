#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/UiTexture.h"

namespace cadence {

// Where a rasterised glyph sits: its pixel rectangle on an atlas page and the offset of its
// top-left corner from the pen position on the baseline (y grows downwards).
struct AtlasGlyph {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// Coverage (alpha) images of glyphs packed on square pages in rows, each glyph once. When a
// page is full the next glyph opens a new one; pages never move what they hold, so quads
// laid out earlier stay valid. Pages are alpha-only UI textures: the drawing back end
// uploads a page again when its version changes.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kPadding = 1;  // empty pixels around each glyph, for filtering

    struct Page {
        std::shared_ptr<UiTexture> texture;  // kPageSize square, Alpha8
        int cursorX = kPadding;
        int cursorY = kPadding;
        int rowHeight = 0;
    };

    // Glyph keys: which face, which glyph, at which pixel size.
    static std::uint64_t Key(std::size_t face, std::uint32_t glyph, int pixelSize);

    const AtlasGlyph* Find(std::uint64_t key) const;
    // Copies a coverage image of `width` x `height` (rows `pitch` bytes apart, top first) and
    // remembers it under `key`. A glyph larger than a page is kept with no pixels.
    const AtlasGlyph& Add(std::uint64_t key, int width, int height, int pitch,
                          const std::uint8_t* rows, int left, int top);

    const std::vector<Page>& pages() const { return pages_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

    // Forgets every glyph and page (to give the memory back); layouts made before hold
    // stale quads, which their owners see by the changed generation.
    void Clear();
    std::uint64_t generation() const { return generation_; }

private:
    // The page and corner for a width x height block, opening a page when the last is full.
    std::pair<int, int> Place(int width, int height, int& page);

    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::uint64_t generation_ = 0;
};

}  // namespace cadence
