#pragma once

#include <string>
#include <string_view>

namespace cadence {

// Prepares right-to-left text (Arabic script) for a renderer that draws code points from left
// to right and does no shaping of its own.
class TextShaping {
public:
    // The UTF-8 text with Arabic letters in their joined presentation forms (mandatory
    // lam-alef ligatures included) and each line ("\n"-separated) in the visual order of a
    // right-to-left paragraph. Runs of Latin letters and digits keep their own order, so
    // ASCII placeholders such as {0} stay as written. Text that cannot be shaped is returned
    // unchanged, after an error in the log.
    static std::string ShapeForDisplay(std::string_view utf8);
};

}  // namespace cadence
