/*
 * Lays out a line of text for each language of the game and paints the glyphs into a grey image on
 * the CPU. For each line it checks that the text fits, that no glyph is the missing one, and that
 * enough ink landed in its row. Layout has to come before Draw, because Draw copies the pixels of
 * glyphs that the layout placed in the atlas. The rows share one image, which can also be written
 * out as a picture to look at.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/PngFile.h"
#include "tests/platform/text/TextFonts.h"

namespace cadence {
namespace {

struct Sample {
    const char* language;
    const char* text;
};

// Each language's own name and a sentence of the game, as the language table has them.
const Sample kSamples[] = {
    {"en", "English — Slide right to move the ball"},
    {"ar", "العربية — اسحب إلى اليمين لتحريك الكرة"},
    {"zh-Hans", "简体中文 — 向右滑动来移动小球"},
    {"zh-Hant", "繁體中文 — 向右滑動來移動小球"},
    {"fr", "Français — Faites glisser vers la droite pour déplacer la balle"},
    {"de", "Deutsch — Zieh nach rechts, um den Ball zu lenken"},
    {"id", "Bahasa Indonesia — Geser ke kanan untuk menggerakkan bola"},
    {"it", "Italiano — Trascina a destra per muovere la palla"},
    {"ja", "日本語 — 右にスライドしてボールを動かそう"},
    {"ko", "한국어 — 오른쪽으로 드래그해서 공을 움직이세요"},
    {"pt", "Português — Arraste para a direita para mover a bola"},
    {"ru", "Русский — Проведите пальцем вправо, чтобы сдвинуть шар"},
    {"es", "Español — Desliza a la derecha para mover la bola"},
    {"th", "ไทย — ลากไปทางขวาเพื่อขยับลูกบอล"},
    {"vi", "Tiếng Việt — Kéo sang phải để di chuyển bóng"},
};

// Draws a layout's quads into a grey image on the CPU, as the GPU pass would with the atlas.
void Draw(const TextLayout& layout, const GlyphAtlas& atlas, glm::ivec2 at, int width,
          std::vector<std::uint8_t>& image) {
    // The image holds one byte per pixel, so its height follows from its size. The width must be
    // above zero and divide the size evenly.
    const int height = static_cast<int>(image.size()) / width;
    for (const GlyphQuad& q : layout.quads) {
        const auto& page = atlas.pages()[static_cast<std::size_t>(q.page)].texture->pixels();
        // Where the glyph starts, in the layout's pixels and in the page's texels. Both are
        // rounded to whole numbers because the copy goes pixel by pixel without filtering.
        const glm::ivec2 from = glm::round(q.min), source = glm::round(q.uvMin * 1024.0f);
        const glm::ivec2 size = glm::round(q.max - q.min);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const glm::ivec2 p = at + from + glm::ivec2(x, y);
                // Pixels outside the image are skipped, so an overhanging glyph is cut off instead
                // of being written to another row or past the end of the buffer.
                if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) continue;
                const std::uint8_t a = page[static_cast<std::size_t>(
                    (source.y + y) * GlyphAtlas::kPageSize + source.x + x)];
                auto& pixel = image[static_cast<std::size_t>(p.y * width + p.x)];
                // Neighbouring quads can overlap, and the larger coverage is kept so that the
                // empty corner of one does not erase the ink of the other.
                pixel = std::max(pixel, a);
            }
    }
}

// Every language of the game draws with real glyphs (no missing-glyph boxes) and leaves ink
// on its own line. With CADENCE_TEXT_SAMPLE set, the picture is written there as a PNG.
TEST(TextSampleTest, EveryLanguageOfTheGameDrawsWithRealGlyphs) {
    test::TextFonts fonts;
    TextLayouter& layouter = fonts.layouter();
    constexpr int kWidth = 900;
    constexpr int kLine = 44;
    // Fifteen samples of 44 pixels and 8 for the margins give a height of 668.
    const int height = kLine * static_cast<int>(std::size(kSamples)) + 8;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(kWidth * height), 0);
    int row = 0;
    for (const Sample& sample : kSamples) {
        TextStyle style;
        style.fontSize = 24;
        style.wrap = false;
        style.language = sample.language;
        // Arabic is set against the right edge, where its lines begin.
        if (std::string(sample.language) == "ar") style.horizontal = HorizontalAlign::Right;
        // The box is 884 wide and drawn from x = 8, which leaves 8 pixels free on either side.
        const TextLayout layout = layouter.Layout(sample.text, style, {kWidth - 16, kLine});
        EXPECT_TRUE(layout.fits) << sample.language;
        for (const GlyphQuad& q : layout.quads)
            EXPECT_NE(q.glyph, 0u)
                << sample.language << ": no face has the character at byte " << q.cluster;
        Draw(layout, layouter.atlas(), {8, 4 + row * kLine}, kWidth, coverage);
        long ink = 0;
        for (int y = row * kLine; y < (row + 1) * kLine; ++y)
            for (int x = 0; x < kWidth; ++x)
                ink += coverage[static_cast<std::size_t>(y * kWidth + x)];
        // The limit is 51000, the ink of 200 fully covered pixels, so a stray dot is not enough to
        // pass.
        EXPECT_GT(ink, 255L * 200) << sample.language << " leaves little ink";
        ++row;
    }
    if (const char* file = std::getenv("CADENCE_TEXT_SAMPLE")) {
        std::vector<std::uint8_t> rgba;
        // Coverage is inverted into opaque grey: 0 becomes white paper and 255 becomes black ink.
        for (const std::uint8_t a : coverage)
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(255 - a), static_cast<std::uint8_t>(255 - a),
                         static_cast<std::uint8_t>(255 - a), 255});
        EXPECT_TRUE(WritePng(file, rgba, kWidth, height));
    }
}

}  // namespace
}  // namespace cadence
