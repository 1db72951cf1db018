#include "platform/text/TextShaper.h"

#include <fribidi.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <string>

namespace cadence {
namespace {

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// A stretch of the line with one face, one script and one bidi level: what HarfBuzz shapes
// in one go. Byte offsets into the line.
struct Segment {
    std::size_t start = 0;
    std::size_t end = 0;
    FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    FriBidiLevel level = 0;
};

struct CodePoints {
    std::vector<FriBidiChar> chars;
    std::vector<std::size_t> offsets;  // byte offset of each, and the length last
};

CodePoints Decode(std::string_view utf8) {
    CodePoints out;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t at = 0; at < length;) {
        out.offsets.push_back(static_cast<std::size_t>(at));
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        out.chars.push_back(static_cast<FriBidiChar>(c < 0 ? 0xFFFD : c));
    }
    out.offsets.push_back(utf8.size());
    return out;
}

// Each character's script, with common and inherited ones (spaces, digits, marks) taking
// the script of the letters before them (or after, at the start).
std::vector<hb_script_t> Scripts(const CodePoints& text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.chars.size(), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_INVALID;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const hb_script_t s = hb_unicode_script(unicode, text.chars[i]);
        if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN) last = s;
        scripts[i] = s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED ? last : s;
    }
    hb_script_t next = HB_SCRIPT_COMMON;
    for (std::size_t i = scripts.size(); i-- > 0;) {
        if (scripts[i] == HB_SCRIPT_INVALID)
            scripts[i] = next;
        else
            next = scripts[i];
    }
    return scripts;
}

FontFace* FaceAt(std::span<const FontRun> runs, std::size_t offset) {
    for (const FontRun& run : runs)
        if (offset >= run.start && offset < run.start + run.length) return run.face;
    return runs.back().face;
}

// Segments in logical order, then reordered for display: runs of higher levels reversed
// from the highest level down to the lowest odd one.
std::vector<Segment> VisualSegments(const CodePoints& text, std::span<const FontRun> runs,
                                    const std::vector<FriBidiLevel>& levels) {
    const std::vector<hb_script_t> scripts = Scripts(text);
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        FontFace* face = FaceAt(runs, text.offsets[i]);
        Segment* last = segments.empty() ? nullptr : &segments.back();
        if (last != nullptr && last->face == face && last->script == scripts[i] &&
            last->level == levels[i]) {
            last->end = text.offsets[i + 1];
        } else {
            segments.push_back({text.offsets[i], text.offsets[i + 1], face, scripts[i], levels[i]});
        }
    }
    int highest = 0, lowestOdd = FRIBIDI_BIDI_MAX_EXPLICIT_LEVEL + 2;
    for (const Segment& s : segments) {
        highest = std::max<int>(highest, s.level);
        if (s.level % 2 == 1) lowestOdd = std::min<int>(lowestOdd, s.level);
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto it = segments.begin(); it != segments.end();) {
            if (it->level < level) {
                ++it;
                continue;
            }
            auto end = std::find_if(it, segments.end(),
                                    [level](const Segment& s) { return s.level < level; });
            std::reverse(it, end);
            it = end;
        }
    }
    return segments;
}

}  // namespace

std::vector<ShapedGlyph> TextShaper::Shape(std::string_view utf8, std::span<const FontRun> runs,
                                           bool rightToLeft, std::string_view language) {
    std::vector<ShapedGlyph> glyphs;
    if (utf8.empty() || runs.empty()) return glyphs;
    const CodePoints text = Decode(utf8);
    const auto count = static_cast<FriBidiStrIndex>(text.chars.size());
    std::vector<FriBidiCharType> types(text.chars.size());
    std::vector<FriBidiBracketType> brackets(text.chars.size());
    std::vector<FriBidiLevel> levels(text.chars.size());
    fribidi_get_bidi_types(text.chars.data(), count, types.data());
    fribidi_get_bracket_types(text.chars.data(), count, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction,
                                            levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), rightToLeft ? 1 : 0);

    const std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    const std::string tag(language);
    const hb_language_t hbLanguage =
        tag.empty() ? hb_language_get_default() : hb_language_from_string(tag.c_str(), -1);
    for (const Segment& segment : VisualSegments(text, runs, levels)) {
        hb_buffer_clear_contents(buffer.get());
        // The whole line goes in as context, so letters join across segment edges.
        hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()),
                           static_cast<unsigned>(segment.start),
                           static_cast<int>(segment.end - segment.start));
        hb_buffer_set_direction(buffer.get(),
                                segment.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), segment.script);
        hb_buffer_set_language(buffer.get(), hbLanguage);
        hb_shape(segment.face->shapingFont(), buffer.get(), nullptr, 0);
        unsigned int n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &n);
        const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer.get(), &n);
        for (unsigned int i = 0; i < n; ++i)  // RTL output is already in visual order
            glyphs.push_back({segment.face, info[i].codepoint, position[i].x_advance,
                              position[i].x_offset, position[i].y_offset, info[i].cluster});
    }
    return glyphs;
}

bool TextShaper::IsRightToLeft(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 codePoint = 0;
        U8_NEXT(bytes, at, length, codePoint);
        if (codePoint < 0) continue;
        switch (u_charDirection(codePoint)) {
            case U_LEFT_TO_RIGHT:
                return false;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace cadence
