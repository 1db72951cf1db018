/*
 * Ties one FreeType face and the HarfBuzz font over it to the memory they read from. Open either
 * returns an object with both handles set or null, so the other methods use them without checks.
 */
#include "platform/text/FontFace.h"

#include <hb-ft.h>

#include <memory>

#include "platform/Log.h"

namespace cadence {

FontFace::FontFace(std::string name, FileBytes bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {}

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, std::string name, FileBytes bytes,
                                         int faceIndex) {
    std::unique_ptr<FontFace> font(new FontFace(std::move(name), std::move(bytes)));
    const FT_Error error =
        FT_New_Memory_Face(library, font->bytes_->data(),
                           static_cast<FT_Long>(font->bytes_->size()), faceIndex, &font->face_);
    if (error != 0) {
        Log::Error("Font " + font->name_ + " face " + std::to_string(faceIndex) +
                   " cannot be read (FreeType error " + std::to_string(error) + ")");
        // The destructor runs on return and must not release a face that was never opened.
        font->face_ = nullptr;
        return nullptr;
    }
    font->shapingFont_ = hb_ft_font_create_referenced(font->face_);
    return font;
}

// The members go after this body, so the font bytes outlive the face that reads them.
FontFace::~FontFace() {
    if (shapingFont_ != nullptr) hb_font_destroy(shapingFont_);
    if (face_ != nullptr) FT_Done_Face(face_);
}

bool FontFace::HasGlyph(char32_t codePoint) const {
    // FreeType returns glyph index 0 for a character the face lacks.
    return FT_Get_Char_Index(face_, codePoint) != 0;
}

void FontFace::SetPixelSize(int pixels) {
    if (pixels == pixelSize_) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
    // HarfBuzz keeps scale values taken from the face and must be told after each size change.
    hb_ft_font_changed(shapingFont_);
    pixelSize_ = pixels;
}

}  // namespace cadence
