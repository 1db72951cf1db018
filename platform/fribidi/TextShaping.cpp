/*
 * Turns logical-order UTF-8 into visual order with joined Arabic letter forms, one line at a time.
 * ShapeForDisplay splits the text at newlines and ShapeLine appends each laid-out line to the
 * result, so lines and newlines keep their order. If the text is too long or FriBidi fails, the
 * caller gets the whole input back unshaped, never a half-shaped mix.
 */
#include "platform/TextShaping.h"

#include <fribidi.h>

#include <limits>
#include <vector>

#include "platform/Log.h"

namespace cadence {
namespace {

constexpr FriBidiFlags kFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

// One line in visual order; false when FriBidi gives up (it only fails to allocate).
bool ShapeLine(std::string_view line, std::string& out) {
    if (line.empty()) return true;
    // A UTF-8 line never holds more code points than bytes.
    std::vector<FriBidiChar> text(line.size());
    const FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()), text.data());
    text.resize(static_cast<std::size_t>(length));

    std::vector<FriBidiCharType> types(text.size());
    fribidi_get_bidi_types(text.data(), length, types.data());
    std::vector<FriBidiBracketType> brackets(text.size());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    std::vector<FriBidiLevel> levels(text.size());
    // The base direction is fixed, so a line of Latin text alone is also laid out as a
    // right-to-left paragraph.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        return false;

    // Joining depends on neighbours in logical order, so letters are shaped before the line is
    // reordered.
    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_joining_types(text.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(kFlags, levels.data(), length, joining.data(), text.data());
    if (fribidi_reorder_line(kFlags, types.data(), length, 0, direction, levels.data(), text.data(),
                             nullptr) == 0)
        return false;
    // A ligature leaves a filler where its second letter was.
    std::erase(text, FRIBIDI_CHAR_FILL);

    // UTF-8 takes at most 4 bytes a code point and FriBidi adds a closing zero: 10 code points get
    // 41 bytes.
    std::vector<char> utf8(text.size() * 4 + 1);
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), utf8.data());
    out.append(utf8.data(), static_cast<std::size_t>(bytes));
    return true;
}

}  // namespace

std::string TextShaping::ShapeForDisplay(std::string_view utf8) {
    // A quarter of the index range, so that even 4 bytes for each code point still fit FriBidi's
    // index type.
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<FriBidiStrIndex>::max() / 4)) {
        Log::Error("TextShaping: text too long to shape");
        return std::string(utf8);
    }
    std::string shaped;
    shaped.reserve(utf8.size() + utf8.size() / 2);
    std::string_view rest = utf8;
    for (;;) {
        const std::size_t end = rest.find('\n');
        if (!ShapeLine(rest.substr(0, end), shaped)) {
            Log::Error("TextShaping: FriBidi could not lay out a line");
            return std::string(utf8);
        }
        // Text ending in a newline takes one more turn with an empty rest, which adds nothing.
        if (end == std::string_view::npos) break;
        shaped.push_back('\n');
        rest.remove_prefix(end + 1);
    }
    return shaped;
}

}  // namespace cadence
