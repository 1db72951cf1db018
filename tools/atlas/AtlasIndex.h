#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/atlas/RectPacker.h"

namespace cadence::atlas {

// The JSON that sits beside an atlas picture:
//   {"image": "UI.png", "width": 1024, "height": 512,
//    "sprites": {"ui_coin": {"x": 0, "y": 0, "w": 128, "h": 128}, ...}}
// Pixel rectangles, origin at the top-left corner of the picture.
struct AtlasIndex {
    std::string image;
    int width = 0;
    int height = 0;
    std::map<std::string, Rect> sprites;

    // Keys in sorted order, fixed indentation: the same index always gives the same text.
    std::string ToJson() const;
    // Throws std::runtime_error when the text is not such an index.
    static AtlasIndex FromJson(const std::string& text);
    static AtlasIndex Read(const std::filesystem::path& file);
};

}  // namespace cadence::atlas
