#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;

namespace cadence {

// One face of a font file held in memory (FreeType reads the bytes for as long as the face
// lives). Only the text library sees FreeType.
class FontFace {
public:
    // Null, after an error naming `name`, when FreeType cannot read the bytes.
    using FileBytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    // Faces of one collection file share its bytes.
    static std::unique_ptr<FontFace> Open(FT_Library library, std::string name, FileBytes bytes,
                                          int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    FT_Face face() const { return face_; }
    bool HasGlyph(char32_t codePoint) const;
    // Sets the face's current size; a no-op when it already has it.
    void SetPixelSize(int pixels);
    int pixelSize() const { return pixelSize_; }
    // The HarfBuzz font over this face, made once and kept: HarfBuzz builds its lookup
    // tables per font, which costs more than shaping a label.
    hb_font_t* shapingFont() const { return shapingFont_; }

private:
    FontFace(std::string name, FileBytes bytes);

    std::string name_;
    FileBytes bytes_;
    FT_Face face_ = nullptr;
    hb_font_t* shapingFont_ = nullptr;
    int pixelSize_ = 0;
};

}  // namespace cadence
