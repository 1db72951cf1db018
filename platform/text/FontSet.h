#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/FontFace.h"

namespace cadence {

class Resources;

// A stretch of text drawn with one face; byte offsets into the UTF-8 text.
struct FontRun {
    std::size_t start = 0;
    std::size_t length = 0;
    FontFace* face = nullptr;
};

// The Noto faces the game draws with, one per family of scripts, and the choice of face for
// each stretch of a text. The font files ship with the content under "Fonts/".
class FontSet {
public:
    // The files the content build copies under Resources/Fonts/.
    static constexpr std::string_view kLatinFile = "Fonts/NotoSans-Regular.ttf";
    static constexpr std::string_view kArabicFile = "Fonts/NotoSansArabic-Regular.ttf";
    static constexpr std::string_view kThaiFile = "Fonts/NotoSansThai-Regular.ttf";
    static constexpr std::string_view kCjkFile = "Fonts/NotoSansCJK-Regular.ttc";

    // Null, after an error naming the file, when a font is missing or unreadable.
    static std::unique_ptr<FontSet> Load(const Resources& resources);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Latin, Cyrillic, Greek and Vietnamese, and the face whose metrics set line heights.
    FontFace& primary() const { return *faces_.front(); }
    const std::vector<std::unique_ptr<FontFace>>& faces() const { return faces_; }
    // Index of `face` in faces(), which names it in glyph keys.
    std::size_t IndexOf(const FontFace* face) const;
    void SetPixelSize(int pixels);

    // The text cut into runs of one face each: letters take the face of their script (Han,
    // kana and Hangul the CJK face of `language`), while digits, spaces, punctuation and
    // marks stay with the run they sit in when its face has them. A character no face has
    // stays in the current run and draws as that face's missing-glyph box.
    std::vector<FontRun> Runs(std::string_view utf8, std::string_view language) const;
    // The same in place of what `runs` held, reusing its memory.
    void RunsInto(std::string_view utf8, std::string_view language,
                  std::vector<FontRun>& runs) const;

private:
    FontSet() = default;
    FontFace* CjkFace(std::string_view language) const;
    FontFace* ScriptFace(char32_t codePoint, std::string_view language) const;
    FontFace* AnyFaceWith(char32_t codePoint, std::string_view language) const;

    FT_Library library_ = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces_;
    FontFace* arabic_ = nullptr;
    FontFace* thai_ = nullptr;
    FontFace* simplifiedChinese_ = nullptr;
    FontFace* traditionalChinese_ = nullptr;
    FontFace* japanese_ = nullptr;
    FontFace* korean_ = nullptr;
};

}  // namespace cadence
