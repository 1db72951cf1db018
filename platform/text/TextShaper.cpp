/*
 * Shapes one line of text with HarfBuzz and returns its glyphs from left to right as displayed.
 * ShapeInto decodes the bytes, resolves a bidi level and a script for each character, groups
 * characters into segments, orders those for display and shapes them one by one. The steps run in
 * that order because each reads the members filled by the ones before. Those members and the
 * HarfBuzz buffer are reused between calls, so one shaper serves one call at a time.
 */
#include "platform/text/TextShaper.h"

#include <fribidi.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <type_traits>

namespace cadence {
namespace {

// The shaper's header keeps FriBidi's types as plain integers.
static_assert(std::is_same_v<FriBidiChar, std::uint32_t> &&
              std::is_same_v<FriBidiCharType, std::uint32_t> &&
              std::is_same_v<FriBidiBracketType, std::uint32_t> &&
              std::is_same_v<FriBidiLevel, std::int8_t>);

// An offset outside the runs takes the last run's face. The list must not be empty, which
// ShapeInto checks first.
FontFace* FaceAt(std::span<const FontRun> runs, std::size_t offset) {
    for (const FontRun& run : runs)
        if (offset >= run.start && offset < run.start + run.length) return run.face;
    return runs.back().face;
}

// Whether an ordering of the types may put any character above level 0 in a left-to-right
// paragraph: only right-to-left letters, Arabic digits and explicit embeddings or isolates
// can, so lines without them need no bidi run of FriBidi (which allocates).
bool MayLeaveLevelZero(const std::vector<std::uint32_t>& types) {
    return std::any_of(types.begin(), types.end(), [](std::uint32_t type) {
        return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_AN ||
               FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
    });
}

}  // namespace

TextShaper::TextShaper() : buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
}

// Fills chars_ and offsets_ so that character i covers bytes offsets_[i] up to offsets_[i + 1].
// The extra last entry gives the final character its end: a one-byte letter followed by a two-byte
// one yields 0, 1, 3.
void TextShaper::Decode(std::string_view utf8) {
    chars_.clear();
    offsets_.clear();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t at = 0; at < length;) {
        offsets_.push_back(static_cast<std::size_t>(at));
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        // Malformed bytes become the replacement character, so they keep a place and an offset
        // like other characters.
        chars_.push_back(static_cast<FriBidiChar>(c < 0 ? 0xFFFD : c));
    }
    offsets_.push_back(utf8.size());
}

void TextShaper::ResolveLevels(bool rightToLeft) {
    const auto count = static_cast<FriBidiStrIndex>(chars_.size());
    types_.resize(chars_.size());
    // Zero is already the answer for plain left-to-right text, which returns early below.
    levels_.assign(chars_.size(), 0);
    fribidi_get_bidi_types(chars_.data(), count, types_.data());
    if (!rightToLeft && !MayLeaveLevelZero(types_)) return;
    brackets_.resize(chars_.size());
    fribidi_get_bracket_types(chars_.data(), count, types_.data(), brackets_.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // A result of 0 means FriBidi failed; the whole line then takes the paragraph's own direction.
    if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets_.data(), count, &direction,
                                            levels_.data()) == 0)
        std::fill(levels_.begin(), levels_.end(), rightToLeft ? 1 : 0);
}

// Each character's script, with common and inherited ones (spaces, digits, marks) taking
// the script of the letters before them (or after, at the start).
void TextShaper::ResolveScripts() {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    scripts_.assign(chars_.size(), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_INVALID;
    for (std::size_t i = 0; i < scripts_.size(); ++i) {
        const hb_script_t s = hb_unicode_script(unicode, chars_[i]);
        // A character of unknown script keeps that value and does not pass it on to the spaces or
        // marks after it.
        if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN) last = s;
        scripts_[i] = s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED ? last : s;
    }
    // The second pass runs backwards to fill what came before the first letter: in "(1) abc" the
    // first four characters become Latin. With no letters at all, as in "123", they end up common.
    std::uint32_t next = HB_SCRIPT_COMMON;
    for (std::size_t i = scripts_.size(); i-- > 0;) {
        if (scripts_[i] == HB_SCRIPT_INVALID)
            scripts_[i] = next;
        else
            next = scripts_[i];
    }
}

// Segments in logical order, then reordered for display: runs of higher levels reversed
// from the highest level down to the lowest odd one.
void TextShaper::VisualSegments(std::span<const FontRun> runs) {
    ResolveScripts();
    segments_.clear();
    for (std::size_t i = 0; i < chars_.size(); ++i) {
        FontFace* face = FaceAt(runs, offsets_[i]);
        Segment* last = segments_.empty() ? nullptr : &segments_.back();
        // HarfBuzz shapes with one font, script and direction at a time, so a change in any of
        // them starts a new segment.
        if (last != nullptr && last->face == face && last->script == scripts_[i] &&
            last->level == levels_[i]) {
            last->end = offsets_[i + 1];
        } else {
            segments_.push_back({offsets_[i], offsets_[i + 1], face, scripts_[i], levels_[i]});
        }
    }
    // The lowest odd level starts above any real one, so a line without right-to-left parts skips
    // the reordering loop.
    int highest = 0, lowestOdd = FRIBIDI_BIDI_MAX_EXPLICIT_LEVEL + 2;
    for (const Segment& s : segments_) {
        highest = std::max<int>(highest, s.level);
        if (s.level % 2 == 1) lowestOdd = std::min<int>(lowestOdd, s.level);
    }
    // Segments A B C D at levels 1 2 2 1 become A C B D at level 2 and D B C A at level 1. The
    // inner pair is reversed twice and so still reads left to right inside the right-to-left line.
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto it = segments_.begin(); it != segments_.end();) {
            if (it->level < level) {
                ++it;
                continue;
            }
            auto end = std::find_if(it, segments_.end(),
                                    [level](const Segment& s) { return s.level < level; });
            std::reverse(it, end);
            it = end;
        }
    }
}

void TextShaper::ShapeInto(std::string_view utf8, std::span<const FontRun> runs, bool rightToLeft,
                           std::string_view language, std::vector<ShapedGlyph>& glyphs) {
    glyphs.clear();
    if (utf8.empty() || runs.empty()) return;
    Decode(utf8);
    ResolveLevels(rightToLeft);
    // The copy supplies the terminating zero that the lookup below relies on, which a string_view
    // need not have.
    language_.assign(language);
    const hb_language_t hbLanguage = language_.empty()
                                         ? hb_language_get_default()
                                         : hb_language_from_string(language_.c_str(), -1);
    VisualSegments(runs);
    for (const Segment& segment : segments_) {
        // Clearing also drops the direction, script and language, so they are set again for each
        // segment.
        hb_buffer_clear_contents(buffer_);
        // The whole line goes in as context, so letters join across segment edges.
        hb_buffer_add_utf8(buffer_, utf8.data(), static_cast<int>(utf8.size()),
                           static_cast<unsigned>(segment.start),
                           static_cast<int>(segment.end - segment.start));
        // Odd levels run right to left, even ones left to right.
        hb_buffer_set_direction(buffer_,
                                segment.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer_, static_cast<hb_script_t>(segment.script));
        hb_buffer_set_language(buffer_, hbLanguage);
        hb_shape(segment.face->shapingFont(), buffer_, nullptr, 0);
        unsigned int n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &n);
        const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer_, &n);
        // Clusters are byte offsets into the whole of `utf8`, since all of it was passed in, and
        // need no shift by the segment's start.
        for (unsigned int i = 0; i < n; ++i)  // RTL output is already in visual order
            glyphs.push_back({segment.face, info[i].codepoint, position[i].x_advance,
                              position[i].x_offset, position[i].y_offset, info[i].cluster});
    }
}

// Uses a shaper of its own, so it leaves this object's scratch alone, at the cost of a new buffer
// for each call.
std::vector<ShapedGlyph> TextShaper::Shape(std::string_view utf8, std::span<const FontRun> runs,
                                           bool rightToLeft, std::string_view language) {
    std::vector<ShapedGlyph> glyphs;
    TextShaper().ShapeInto(utf8, runs, rightToLeft, language, glyphs);
    return glyphs;
}

// The first character with a strong direction decides. Digits, spaces and punctuation are passed
// over, so "12" before a Hebrew letter counts as right to left, and a text with no strong
// character as left to right.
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
