#pragma once

#include <string>

namespace cadence {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What decides where glyphs go. Colour, opacity and outline only change how the quads are
// drawn, so they live with the drawing and never force a new layout.
struct TextStyle {
    float fontSize = 32.0f;  // pixels per em
    // Best fit: the largest whole-pixel size between minSize and maxSize at which the text
    // fits its box (minSize when none does); fontSize is then ignored.
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;  // false: lines run past the box's width
    float lineSpacing = 1.0f;
    // BCP 47 tag of the text's language ("ja", "ko", "zh-Hant"; empty: Simplified Chinese
    // glyphs for Han). It picks the CJK face, since Han characters are shared between the
    // languages but drawn differently in each.
    std::string language;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace cadence
