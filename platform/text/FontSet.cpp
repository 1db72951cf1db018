/*
 * Loads a fixed set of faces and cuts UTF-8 text into runs that each use one of them. Each
 * character first asks for the face of its script; if there is none, or it lacks the glyph, the
 * current run's face is tried, then the other candidates. The set owns the faces, and the
 * per-script pointers and the runs only borrow them, so neither may outlive it.
 */
#include "platform/text/FontSet.h"

#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace cadence {
namespace {

// Faces of NotoSansCJK-Regular.ttc, in the file's order.
constexpr int kJapaneseFace = 0;
constexpr int kKoreanFace = 1;
constexpr int kSimplifiedChineseFace = 2;
constexpr int kTraditionalChineseFace = 3;

// A text shorter than the prefix is safe here: substr clamps the length and the comparison fails.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::unique_ptr<FontSet> FontSet::Load(const Resources& resources) {
    std::unique_ptr<FontSet> set(new FontSet());
    if (const FT_Error error = FT_Init_FreeType(&set->library_); error != 0) {
        Log::Error("FreeType cannot start (error " + std::to_string(error) + ")");
        return nullptr;
    }
    // The CJK faces share one file, read once.
    std::string_view lastPath;
    FontFace::FileBytes lastBytes;
    // Opens a face and appends it to the set, reusing the bytes of the previous call when the path
    // is the same. Calls for one file must therefore follow each other, or it is read again.
    // Keeping only a view of the path is enough because the paths passed are static constants.
    auto open = [&](std::string_view path, int faceIndex) -> FontFace* {
        if (lastPath != path || !lastBytes) {
            std::optional<Bytes> bytes = resources.LoadBytes(path);  // says why when missing
            if (!bytes) return nullptr;
            lastPath = path;
            lastBytes = std::make_shared<const Bytes>(std::move(*bytes));
        }
        std::unique_ptr<FontFace> face =
            FontFace::Open(set->library_, std::string(path), lastBytes, faceIndex);
        if (!face) return nullptr;
        set->faces_.push_back(std::move(face));
        return set->faces_.back().get();
    };
    // The Latin face must be opened first, since primary() is the front of the list. The chain
    // stops at the first failure, and the half-built set is then destroyed with whatever it had
    // opened.
    const bool loaded = open(kLatinFile, 0) && (set->arabic_ = open(kArabicFile, 0)) &&
                        (set->thai_ = open(kThaiFile, 0)) &&
                        (set->simplifiedChinese_ = open(kCjkFile, kSimplifiedChineseFace)) &&
                        (set->traditionalChinese_ = open(kCjkFile, kTraditionalChineseFace)) &&
                        (set->japanese_ = open(kCjkFile, kJapaneseFace)) &&
                        (set->korean_ = open(kCjkFile, kKoreanFace));
    if (!loaded) return nullptr;
    return set;
}

FontSet::~FontSet() {
    faces_.clear();  // before the library that made them
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

// A face outside the set gives 0, the same index as the primary face.
std::size_t FontSet::IndexOf(const FontFace* face) const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].get() == face) return i;
    return 0;
}

void FontSet::SetPixelSize(int pixels) {
    for (const auto& face : faces_)
        face->SetPixelSize(pixels);
}

// Matches by prefix, so "zh-Hant-HK" gives the traditional face, while "zh-CN", "en" and an empty
// language all end at the simplified one.
FontFace* FontSet::CjkFace(std::string_view language) const {
    if (StartsWith(language, "ja")) return japanese_;
    if (StartsWith(language, "ko")) return korean_;
    if (StartsWith(language, "zh-Hant") || StartsWith(language, "zh-TW") ||
        StartsWith(language, "zh-HK"))
        return traditionalChinese_;
    return simplifiedChinese_;
}

FontFace* FontSet::ScriptFace(char32_t codePoint, std::string_view language) const {
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(static_cast<UChar32>(codePoint), &status)) {
        case USCRIPT_COMMON:
        case USCRIPT_INHERITED:
        case USCRIPT_UNKNOWN:
            // Null means the character belongs to no single script, such as a digit or a space,
            // and leaves the choice to the run around it.
            return nullptr;
        case USCRIPT_ARABIC:
            return arabic_;
        case USCRIPT_THAI:
            return thai_;
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_HANGUL:
        case USCRIPT_BOPOMOFO:
            return CjkFace(language);
        default:
            // Scripts without a face of their own also land here; RunsInto checks for the glyph
            // and falls back if it is missing.
            return &primary();
    }
}

// The order sets the preference: the primary face wins when several have the glyph. Of the CJK
// faces only the one for the language is tried.
FontFace* FontSet::AnyFaceWith(char32_t codePoint, std::string_view language) const {
    for (FontFace* face : {&primary(), arabic_, thai_, CjkFace(language)})
        if (face->HasGlyph(codePoint)) return face;
    return nullptr;
}

std::vector<FontRun> FontSet::Runs(std::string_view utf8, std::string_view language) const {
    std::vector<FontRun> runs;
    RunsInto(utf8, language, runs);
    return runs;
}

// The runs follow each other without gaps and cover the whole text. For "Hi 日本" in "ja", the space
// has no script face and stays with the Latin run if that face has it, giving bytes 0 to 2 in the
// primary face and 3 to 8 in the Japanese one.
void FontSet::RunsInto(std::string_view utf8, std::string_view language,
                       std::vector<FontRun>& runs) const {
    runs.clear();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t at = 0;
    while (at < length) {
        const std::int32_t start = at;
        UChar32 codePoint = 0;
        // Moves `at` past the character, and past at least one byte when the input is malformed,
        // so the loop always ends. Malformed bytes give a negative value and are looked up as
        // U+FFFD, but the run still counts the original bytes.
        U8_NEXT(bytes, at, length, codePoint);
        if (codePoint < 0) codePoint = 0xFFFD;
        const auto c = static_cast<char32_t>(codePoint);
        FontFace* current = runs.empty() ? nullptr : runs.back().face;
        FontFace* face = ScriptFace(c, language);
        if (face == nullptr || !face->HasGlyph(c)) {
            if (current != nullptr && current->HasGlyph(c))
                face = current;
            else if (FontFace* other = AnyFaceWith(c, language))
                face = other;
            else
                face = current != nullptr ? current : &primary();
        }
        // The face is never null by now, so a match with `current` also means that a run exists to
        // extend.
        if (face == current)
            runs.back().length += static_cast<std::size_t>(at - start);
        else
            runs.push_back(
                {static_cast<std::size_t>(start), static_cast<std::size_t>(at - start), face});
    }
}

}  // namespace cadence
