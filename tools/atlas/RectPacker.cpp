/*
 * Packs rectangles one at a time, keeping the free space as a list of rectangles that may overlap
 * one another. Each size goes where its bottom edge has the smallest y, and the placement is then
 * cut out of every free rectangle it touches before the next size is tried, which is what keeps
 * placements apart. Right and bottom edges are exclusive, so rectangles that only share an edge do
 * not overlap.
 */
#include "tools/atlas/RectPacker.h"

#include <algorithm>
#include <limits>

namespace cadence::atlas {

bool Rect::Overlaps(const Rect& other) const {
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
}

bool Rect::Contains(const Rect& other) const {
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
}

namespace {

// Replaces every free rectangle that the placed one cuts into with the up to four maximal
// rectangles left around it.
void SplitFree(std::vector<Rect>& free, const Rect& used) {
    std::vector<Rect> next;
    next.reserve(free.size() + 4);
    for (const Rect& f : free) {
        if (!f.Overlaps(used)) {
            next.push_back(f);
            continue;
        }
        // Side strips keep the full height, top and bottom strips the full width, so they share
        // corners and each is as large as possible. A 4 x 3 piece in the top left of a 10 x 10
        // rectangle leaves {4, 0, 6, 10} and {0, 3, 10, 7}.
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
        if (used.Right() < f.Right()) {
            next.push_back({used.Right(), f.y, f.Right() - used.Right(), f.h});
        }
        if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.Bottom() < f.Bottom()) {
            next.push_back({f.x, used.Bottom(), f.w, f.Bottom() - used.Bottom()});
        }
    }
    // Drop rectangles contained in another; of two equal ones the first stays.
    std::vector<Rect> kept;
    kept.reserve(next.size());
    for (std::size_t i = 0; i < next.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < next.size() && !inside; ++j) {
            if (i == j || !next[j].Contains(next[i])) continue;
            inside = !(next[i] == next[j]) || j < i;
        }
        if (!inside) kept.push_back(next[i]);
    }
    free = std::move(kept);
}

}  // namespace

std::optional<std::vector<Rect>> PackRects(const std::vector<Size>& sizes, Size bin) {
    std::vector<Rect> free{{0, 0, bin.w, bin.h}};
    std::vector<Rect> placed;
    placed.reserve(sizes.size());
    for (const Size& s : sizes) {
        if (s.w <= 0 || s.h <= 0) return std::nullopt;
        std::optional<Rect> best;
        int bestBottom = std::numeric_limits<int>::max();
        int bestX = std::numeric_limits<int>::max();
        for (const Rect& f : free) {
            if (s.w > f.w || s.h > f.h) continue;
            const int bottom = f.y + s.h;
            // A tie in both bottom and x keeps the earlier free rectangle.
            if (bottom < bestBottom || (bottom == bestBottom && f.x < bestX)) {
                best = Rect{f.x, f.y, s.w, s.h};
                bestBottom = bottom;
                bestX = f.x;
            }
        }
        if (!best) return std::nullopt;
        placed.push_back(*best);
        SplitFree(free, *best);
    }
    return placed;
}

}  // namespace cadence::atlas
