#pragma once

#include <optional>
#include <vector>

namespace cadence::atlas {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool Overlaps(const Rect& other) const;
    bool Contains(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int w = 0;
    int h = 0;
};

// Maximal-rectangles packing into one bin of fixed size, each rectangle at its lowest free
// position (then leftmost). Rectangles are taken in the order given; callers sort them for a
// deterministic result. Returns one placement per input, or nothing when one does not fit.
std::optional<std::vector<Rect>> PackRects(const std::vector<Size>& sizes, Size bin);

}  // namespace cadence::atlas
