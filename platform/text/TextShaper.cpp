#include "platform/text/TextShaper.h"

#include <raqm.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <memory>
#include <string>

#include "platform/Log.h"

namespace cadence {
namespace {

struct RaqmDeleter {
    void operator()(raqm_t* layout) const { raqm_destroy(layout); }
};

FontFace* FaceOf(FT_Face face, std::span<const FontRun> runs) {
    for (const FontRun& run : runs)
        if (run.face->face() == face) return run.face;
    return runs.front().face;
}

}  // namespace

std::vector<ShapedGlyph> TextShaper::Shape(std::string_view utf8, std::span<const FontRun> runs,
                                           bool rightToLeft, std::string_view language) {
    std::vector<ShapedGlyph> glyphs;
    if (utf8.empty() || runs.empty()) return glyphs;
    const std::unique_ptr<raqm_t, RaqmDeleter> layout(raqm_create());
    const std::string languageTag(language);
    bool ok =
        layout && raqm_set_text_utf8(layout.get(), utf8.data(), utf8.size()) &&
        raqm_set_par_direction(layout.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    if (ok && !languageTag.empty())
        ok = raqm_set_language(layout.get(), languageTag.c_str(), 0, utf8.size());
    for (const FontRun& run : runs) {
        if (!ok) break;
        ok = raqm_set_freetype_face_range(layout.get(), run.face->face(), run.start, run.length);
    }
    ok = ok && raqm_layout(layout.get());
    std::size_t count = 0;
    const raqm_glyph_t* shaped = ok ? raqm_get_glyphs(layout.get(), &count) : nullptr;
    if (shaped == nullptr) {
        Log::Error("Text cannot be shaped: \"" + std::string(utf8) + "\"");
        return glyphs;
    }
    glyphs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& g = shaped[i];
        glyphs.push_back(
            {FaceOf(g.ftface, runs), g.index, g.x_advance, g.x_offset, g.y_offset, g.cluster});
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
