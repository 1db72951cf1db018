/*
 * Finds the atlas size by trial: it sorts the sprites, packs them at each candidate width, trims
 * and aligns the result, and keeps the best one. Padding is added to each sprite before packing
 * and taken off afterwards, so the placements hold bare sprite rectangles.
 */
#include "tools/atlas/AtlasLayout.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace cadence::atlas {

namespace {

int RoundUp(int value, int step) {
    // RoundUp(130, 64) is 193 / 64 * 64 = 192. It needs a positive step and a value that is not
    // negative.
    return (value + step - 1) / step * step;
}

// Exact rows of the widest sprite, and a coarse sweep, cover both grids of equal sprites and
// mixed sets.
std::set<int> CandidateWidths(int widest, const LayoutOptions& options) {
    std::set<int> widths;
    // With a widest sprite of 100 and padding 2 this gives 100, 202, 304 and so on, as the last
    // column needs no padding.
    for (int k = 1; k * (widest + options.padding) - options.padding <= options.maxSize; ++k) {
        widths.insert(k * (widest + options.padding) - options.padding);
    }
    // If the widest sprite exceeds the limit, both loops add nothing and PlanLayout returns no
    // layout.
    for (int w = RoundUp(widest, 64); w <= options.maxSize; w += 64)
        widths.insert(w);
    return widths;
}

}  // namespace

std::optional<Layout> PlanLayout(std::vector<SpriteSize> sprites, const LayoutOptions& options) {
    if (sprites.empty()) return std::nullopt;
    std::sort(sprites.begin(), sprites.end(), [](const SpriteSize& a, const SpriteSize& b) {
        // Swapping a and b for height and width sorts those descending, while names stay
        // ascending.
        return std::tie(b.size.h, b.size.w, a.name) < std::tie(a.size.h, a.size.w, b.name);
    });
    int widest = 0;
    std::vector<Size> padded;
    padded.reserve(sprites.size());
    for (const SpriteSize& s : sprites) {
        if (s.size.w <= 0 || s.size.h <= 0) return std::nullopt;
        widest = std::max(widest, s.size.w);
        padded.push_back({s.size.w + options.padding, s.size.h + options.padding});
    }

    std::optional<Layout> best;
    auto better = [](const Layout& a, const Layout& b) {
        // 1LL makes the product 64-bit, so large sides cannot overflow an int.
        const long long areaA = 1LL * a.width * a.height, areaB = 1LL * b.width * b.height;
        // At equal area 512 x 512 beats 1024 x 256, and 256 x 1024 beats 1024 x 256 by its smaller
        // width.
        return std::tuple(areaA, std::max(a.width, a.height), a.width) <
               std::tuple(areaB, std::max(b.width, b.height), b.width);
    };
    // The bin is one padding wider and taller than the atlas so sprites may touch its border.
    const int binSide = options.maxSize + options.padding;
    for (int width : CandidateWidths(widest, options)) {
        auto rects = PackRects(padded, {width + options.padding, binSide});
        if (!rects) continue;
        Layout layout;
        for (std::size_t i = 0; i < rects->size(); ++i) {
            const Rect& r = (*rects)[i];
            // Rectangle i belongs to sprite i, so `padded` must keep the order of `sprites`.
            const Rect sprite{r.x, r.y, sprites[i].size.w, sprites[i].size.h};
            layout.width = std::max(layout.width, sprite.Right());
            layout.height = std::max(layout.height, sprite.Bottom());
            layout.placements.push_back({sprites[i].name, sprite});
        }
        layout.width = RoundUp(layout.width, options.align);
        layout.height = RoundUp(layout.height, options.align);
        // Rounding can pass the limit: with a maximum of 4094, a side of 4093 becomes 4096.
        if (layout.width > options.maxSize || layout.height > options.maxSize) continue;
        // On a full tie the earlier, narrower candidate stays.
        if (!best || better(layout, *best)) best = std::move(layout);
    }
    if (best) {
        std::sort(best->placements.begin(), best->placements.end(),
                  [](const Placement& a, const Placement& b) { return a.name < b.name; });
    }
    return best;
}

}  // namespace cadence::atlas
