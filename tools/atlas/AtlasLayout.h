#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/atlas/RectPacker.h"

namespace cadence::atlas {

struct SpriteSize {
    std::string name;
    Size size;
};

struct Placement {
    std::string name;
    Rect rect;
};

struct LayoutOptions {
    int padding = 2;     // free pixels between two sprites (not at the atlas border)
    int maxSize = 4096;  // largest width or height of an atlas
    int align = 4;       // atlas sides are multiples of this (block compression wants 4)
};

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;  // by sprite name
};

// Places the sprites in the smallest atlas (by area, then by longer side, then by width) that
// holds them all within the options. Widths are tried from a fixed list and sprites are taken
// tallest first with ties broken by name, so the same sprites always give the same layout.
// Nothing when the sprites cannot fit, when there are none, or when one has no area.
std::optional<Layout> PlanLayout(std::vector<SpriteSize> sprites, const LayoutOptions& options);

}  // namespace cadence::atlas
