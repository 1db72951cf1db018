/*
 * Checks text from shaping to placed quads against the real packed fonts: joined and
 * mixed-direction scripts, choice of face, line breaking, alignment, best fit and the glyph atlas.
 * Most tests call the layouter and read the quads it returns, where a cluster is the byte offset
 * in the UTF-8 text that a glyph came from. Comparing clusters with positions is how they tell
 * reading order from drawing order. One set of fonts serves the whole suite, so its atlas keeps
 * the glyphs of earlier tests; the page-overflow test therefore fills an atlas of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/text/FontSet.h"
#include "platform/text/TextShaper.h"
#include "tests/platform/text/TextFonts.h"

namespace cadence {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // Built once for the suite and released in TearDownTestSuite, so a test must not assume that
    // the shared atlas starts empty.
    static void SetUpTestSuite() { fonts_ = std::make_unique<test::TextFonts>(); }
    static void TearDownTestSuite() { fonts_.reset(); }

    static TextLayouter& layouter() { return fonts_->layouter(); }
    static const FontSet& fontSet() {
        const FontSet* set = layouter().fonts();
        EXPECT_NE(set, nullptr) << "the fonts are packed with the content";
        return *set;
    }
    static TextStyle Style(float size) {
        TextStyle style;
        style.fontSize = size;
        return style;
    }
    // The glyphs of a one-line text as the shaper gives them, in visual order.
    static std::vector<ShapedGlyph> Shaped(const std::string& text) {
        fonts_->layouter().fonts();
        // Glyph indices come from a sized face set, so the size is set before shaping.
        // SetPixelSize changes the shared set, which fontSet() hands out as const, hence the cast.
        const_cast<FontSet&>(fontSet()).SetPixelSize(32);
        const auto runs = fontSet().Runs(text, "");
        // The base direction is worked out from the whole text, while the runs only say which face
        // draws which bytes.
        return TextShaper::Shape(text, runs, TextShaper::IsRightToLeft(text), "");
    }
    // Quads of each line in logical order (by cluster).
    static std::vector<std::vector<GlyphQuad>> ByLine(const TextLayout& layout) {
        // Indexed by each quad's line number, so a line without quads keeps an empty vector
        // instead of shifting the later ones.
        std::vector<std::vector<GlyphQuad>> lines(static_cast<std::size_t>(layout.lineCount));
        for (const GlyphQuad& q : layout.quads)
            lines[static_cast<std::size_t>(q.line)].push_back(q);
        // Quads arrive in drawing order, which for right-to-left text is the reverse of reading
        // order. After sorting, front() is the quad with the lowest byte offset, the place where
        // the line was broken. Quads that share a cluster may come out in either order.
        for (auto& line : lines)
            std::sort(line.begin(), line.end(),
                      [](const GlyphQuad& a, const GlyphQuad& b) { return a.cluster < b.cluster; });
        return lines;
    }

    static inline std::unique_ptr<test::TextFonts> fonts_;
};

// Each of these Arabic letters takes two bytes, so seen, lam, alef and meem start at bytes 0, 2, 4
// and 6. Visual order lists the last letter first, so the clusters must fall from one glyph to the
// next and end at 0.
TEST_F(TextLayoutTest, ArabicJoinsItsLettersAndRunsRightToLeft) {
    // "سلام": seen, lam and alef (one ligature), meem.
    const std::vector<ShapedGlyph> word = Shaped("سلام");
    ASSERT_EQ(word.size(), 3u) << "lam and alef make one glyph";
    // Drawn from the last letter on the left to the first on the right.
    EXPECT_GT(word[0].cluster, word[1].cluster);
    EXPECT_GT(word[1].cluster, word[2].cluster);
    EXPECT_EQ(word[2].cluster, 0u);
    // Joined forms are other glyphs than the letters standing alone: seen starts the word;
    // meem after alef (which joins to nothing after it) stands alone.
    EXPECT_NE(word[2].index, Shaped("س").front().index);
    // Equal indices here show that the unjoined form is kept where no join is due, the counterpart
    // of the inequality for seen.
    EXPECT_EQ(word[0].index, Shaped("م").front().index);
    // "كتب": kaf initial, teh medial, beh final.
    const std::vector<ShapedGlyph> wrote = Shaped("كتب");
    // The checks below index three glyphs, so a wrong count has to stop the test here.
    ASSERT_EQ(wrote.size(), 3u);
    EXPECT_NE(wrote[2].index, Shaped("ك").front().index);
    EXPECT_NE(wrote[1].index, Shaped("ت").front().index);
    EXPECT_NE(wrote[0].index, Shaped("ب").front().index);
    // Glyph index 0 is the font's missing-glyph shape, so a nonzero index means that the chosen
    // face has the character.
    for (const ShapedGlyph& g : word)
        EXPECT_NE(g.index, 0u) << "no missing-glyph boxes";

    // Laid out, the first letter is the rightmost quad.
    const TextLayout title = layouter().Layout("سلام", Style(32), {400, 100});
    ASSERT_EQ(title.quads.size(), 3u);
    // The layout keeps the shaper's visual order in its quads: the last quad is the first letter,
    // and it has the larger x.
    EXPECT_EQ(title.quads.back().cluster, 0u);
    EXPECT_GT(title.quads.back().min.x, title.quads.front().min.x);
}

// Read from left to right on the screen, the expected order is VIP, 25, then the Arabic word: the
// words run right to left, while digits and Latin letters inside a word run left to right.
TEST_F(TextLayoutTest, MixedDirectionsKeepNumbersAndLatinInTheirOwnOrder) {
    // "لديك 25 VIP": an Arabic paragraph holding a number and a Latin word.
    const std::string text = "لديك 25 VIP";
    const TextLayout layout = layouter().Layout(text, Style(32), {600, 100});
    std::map<char, float> x;  // left edge of each ASCII character's quad
    float arabicLeft = 1e9f;
    for (const GlyphQuad& q : layout.quads) {
        // In UTF-8 a byte of 0x80 or more belongs to a multi-byte character, here an Arabic
        // letter. The cast matters because plain char may be signed, which would make such bytes
        // negative and let them pass as ASCII.
        if (static_cast<unsigned char>(text[q.cluster]) < 0x80)
            x[text[q.cluster]] = q.min.x;
        else
            arabicLeft = std::min(arabicLeft, q.min.x);
    }
    ASSERT_EQ(x.size(), 5u);
    EXPECT_LT(x['2'], x['5']);
    EXPECT_LT(x['V'], x['I']);
    EXPECT_LT(x['I'], x['P']);
    EXPECT_LT(x['V'], x['2']) << "right to left: the later word sits further left";
    EXPECT_GT(arabicLeft, x['5']) << "the Arabic word, read first, is rightmost";

    // A Latin paragraph with an Arabic word keeps left to right.
    const TextLayout latin = layouter().Layout("Score 25 سلام", Style(32), {600, 100});
    ASSERT_FALSE(latin.quads.empty());
    // With a left-to-right base direction the first quad is the first byte, the S of Score,
    // although the Arabic word inside still runs the other way.
    EXPECT_EQ(latin.quads.front().cluster, 0u);
}

// Compares the complete list of runs, so a wrong cut, a wrong order or an extra run fails as well
// as a wrong face. Spaces stay with the run before them, and the 2 after the Arabic word stays in
// the Arabic face, while the 12 after the Thai word has to go to the Latin one.
TEST_F(TextLayoutTest, FontFallbackPicksTheFaceOfEachScript) {
    const FontSet& set = fontSet();
    struct Case {
        std::string text;
        std::string language;
        std::vector<std::pair<std::string, std::string>> runs;  // text, font file of its run
    };
    const std::string latin(FontSet::kLatinFile), arabic(FontSet::kArabicFile),
        thai(FontSet::kThaiFile), cjk(FontSet::kCjkFile);
    const Case cases[] = {
        {"Hello Привет", "", {{"Hello Привет", latin}}},
        {"Play مرحبا 2", "", {{"Play ", latin}, {"مرحبا 2", arabic}}},
        // The Thai face has no digits of its own.
        {"สวัสดี 12", "", {{"สวัสดี ", thai}, {"12", latin}}},
        {"Go 你好。", "", {{"Go ", latin}, {"你好。", cjk}}},
        {"「ゲーム」", "ja", {{"「ゲーム」", cjk}}},
        {"한국어", "ko", {{"한국어", cjk}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        // A run's start and length count bytes, so substr gives back the exact UTF-8 text of the
        // run.
        for (const FontRun& run : set.Runs(c.text, c.language))
            got.emplace_back(c.text.substr(run.start, run.length), run.face->name());
        EXPECT_EQ(got, c.runs) << c.text;
    }
    // The language picks which CJK face draws Han.
    const FontFace* chinese = set.Runs("中", "").front().face;
    const FontFace* japanese = set.Runs("中", "ja").front().face;
    const FontFace* traditional = set.Runs("中", "zh-Hant").front().face;
    EXPECT_NE(chinese, japanese);
    EXPECT_NE(chinese, traditional);
}

// Each text is joined from pieces that must stay whole, and every line of the layout has to begin
// where a piece begins. The widths are small enough to force at least one break.
TEST_F(TextLayoutTest, ThaiAndChineseWrapOnlyWhereALineMayEnd) {
    struct Case {
        const char* what;
        std::vector<std::string> units;  // pieces no line may split
        float width;
    };
    const Case cases[] = {
        // Thai words written without spaces, each a unit.
        {"Thai", {"ฉัน", "ชอบ", "เล่น", "เกม", "ดนตรี", "มาก"}, 120},
        // A line may not start with closing punctuation, so "戏。" and "呢？" stay together.
        {"Chinese", {"我", "们", "喜", "欢", "玩", "音", "乐", "游", "戏。", "你", "呢？"}, 100},
        {"Chinese, other width",
         {"我", "们", "喜", "欢", "玩", "音", "乐", "游", "戏。", "你", "呢？"},
         130},
        {"Latin", {"Tap ", "to ", "play ", "the ", "next ", "song"}, 110},
    };
    for (const Case& c : cases) {
        std::string text;
        std::set<std::uint32_t> starts;
        for (const std::string& unit : c.units) {
            // Records the byte offset before the piece is appended. For the Latin case the allowed
            // starts are 0, 4, 7, 12, 16 and 21. In the Chinese one, "戏。" starts at 24 and its
            // full stop at 27, which is not in the set, so a line starting with the full stop
            // fails.
            starts.insert(static_cast<std::uint32_t>(text.size()));
            text += unit;
        }
        const TextLayout layout = layouter().Layout(text, Style(24), {c.width, 500});
        // Without a second line the check of the line starts would prove nothing about wrapping.
        EXPECT_GT(layout.lineCount, 1) << c.what;
        EXPECT_LE(layout.size.x, c.width) << c.what;
        for (const auto& line : ByLine(layout)) {
            // front() needs a quad, so an empty line ends the test before it is read.
            ASSERT_FALSE(line.empty()) << c.what;
            EXPECT_TRUE(starts.count(line.front().cluster))
                << c.what << ": a line starts at byte " << line.front().cluster;
            // The measured size must stay within the width exactly, while the edge of a single
            // quad may pass it by one pixel.
            for (const GlyphQuad& q : line)
                EXPECT_LE(q.max.x, c.width + 1) << c.what;
        }
    }
}

// Uses the bottom right corner of a 300 by 200 box, with y growing downwards, so both alignments
// show up as the largest x and y of the quads.
TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndAlignInTheirBox) {
    TextStyle style = Style(20);
    style.horizontal = HorizontalAlign::Right;
    style.vertical = VerticalAlign::Bottom;
    const TextLayout layout = layouter().Layout("ab\nc", style, {300, 200});
    ASSERT_EQ(layout.lineCount, 2);
    float right = 0, bottom = 0;
    for (const GlyphQuad& q : layout.quads) {
        right = std::max(right, q.max.x);
        bottom = std::max(bottom, q.max.y);
    }
    // The quads bound the ink and not the advance, so the right edge is only expected within 3
    // pixels of the box.
    EXPECT_NEAR(right, 300, 3);
    // With two lines, half of the layout's height is one line. The lowest ink must therefore lie
    // within the last line's height above the box's bottom edge, and must not pass that edge.
    EXPECT_GT(bottom, 200 - layout.size.y / 2);
    EXPECT_LE(bottom, 200);
    // The empty line between two newlines counts as a line of its own.
    EXPECT_EQ(layouter().Layout("a\n\nb", style, {300, 200}).lineCount, 3);
}

// The style's own size is 0 here, so the sizes found can only come from the range of 10 to 40.
TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    TextStyle style = Style(0);
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 40;
    const std::string text = "Watch a video to revive and keep your combo going";
    const glm::vec2 box{200, 60};
    const TextLayout fitted = layouter().Layout(text, style, box);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 40);
    EXPECT_GT(fitted.fontSize, 10);
    // Laying the same text out one unit larger without best fit must fail, which shows that the
    // search did not stop early at a smaller size.
    EXPECT_FALSE(layouter().Layout(text, Style(fitted.fontSize + 1), box).fits)
        << "the largest size that fits";
    EXPECT_EQ(layouter().Layout("OK", style, box).fontSize, 40) << "short text keeps the largest";
    // Three copies make 147 characters, too many for the box at larger sizes. The size stops at
    // the minimum, and this check says nothing about whether the text then fits.
    EXPECT_EQ(layouter().Layout(text + text + text, style, box).fontSize, 10)
        << "never below the smallest";
}

// Preferred size is measured without a frame, so comparing it with the frame tells whether the
// text overflows.
TEST_F(TextLayoutTest, PreferredSizeTellsWhenTextIsWiderThanItsFrame) {
    TextStyle style = Style(24);
    style.wrap = false;
    const std::string text = "Not enough coins to unlock this song";
    const glm::vec2 preferred = layouter().PreferredSize(text, style);
    // With wrapping off, half the width neither breaks nor shrinks the text: the layout stays on
    // one line, reports its full width and clears fits.
    const TextLayout layout = layouter().Layout(text, style, {preferred.x / 2, 100});
    EXPECT_FALSE(layout.fits);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_NEAR(layout.size.x, preferred.x, 0.5);
    // A box of exactly the preferred size counts as fitting, so the comparison has to include
    // equality.
    EXPECT_TRUE(layouter().Layout(text, style, preferred).fits);
    style.wrap = true;
    // The third argument limits the width, so the text wraps and trades width for height.
    const glm::vec2 wrapped = layouter().PreferredSize(text, style, preferred.x / 2);
    EXPECT_LE(wrapped.x, preferred.x / 2);
    EXPECT_GT(wrapped.y, preferred.y);
}

TEST_F(TextLayoutTest, EachGlyphIsRasterisedOnceAndItsPixelsAreInTheAtlas) {
    GlyphAtlas& atlas = layouter().atlas();
    const std::string text = "Ünïcode ÆØÅ 987";
    const TextLayout first = layouter().Layout(text, Style(37), {800, 100});
    // Counted after the first layout, so glyphs left by other tests are already included and only
    // the second layout could change the number.
    const std::size_t glyphs = atlas.glyphCount();
    const std::uint64_t version = atlas.pages().back().texture->version();
    const TextLayout second = layouter().Layout(text, Style(37), {800, 100});
    EXPECT_EQ(atlas.glyphCount(), glyphs) << "a second layout adds nothing";
    EXPECT_EQ(atlas.pages().back().texture->version(), version);
    ASSERT_EQ(second.quads.size(), first.quads.size());

    // Every quad covers ink on its page.
    const std::vector<std::uint8_t>& page =
        atlas.pages()[static_cast<std::size_t>(first.quads[0].page)].texture->pixels();
    for (const GlyphQuad& q : first.quads) {
        // Texture coordinates times the page size give texel positions; rounding removes the float
        // error before they are used as indices.
        const glm::ivec2 from = glm::round(q.uvMin * float(GlyphAtlas::kPageSize));
        const glm::ivec2 to = glm::round(q.uvMax * float(GlyphAtlas::kPageSize));
        // A quad is as large on the screen as its area on the page, one texel to a pixel, so
        // glyphs are drawn unscaled.
        EXPECT_EQ(to - from, glm::ivec2(glm::round(q.max - q.min)));
        long ink = 0;
        // Pages hold one coverage byte per texel, row after row. A sum of zero would mean that the
        // quad points at an empty area.
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                ink += page[static_cast<std::size_t>(y * GlyphAtlas::kPageSize + x)];
        EXPECT_GT(ink, 0) << "glyph " << q.glyph;
    }
}

// Blocks take 101 pixels each way with their gap, so 1024 / 101 gives 10 to a row and 10 rows, 100
// on a page. Of the 120 blocks, the last 20 need a second page.
TEST_F(TextLayoutTest, AFullPageOpensAnotherAndEarlierGlyphsStayPut) {
    GlyphAtlas atlas;
    const std::vector<std::uint8_t> block(100 * 100, 255);
    std::vector<AtlasGlyph> placed;
    for (std::uint32_t i = 0; i < 120; ++i)
        placed.push_back(atlas.Add(i, 100, 100, 100, block.data(), 0, 0));
    EXPECT_EQ(atlas.pages().size(), 2u) << "100 blocks of 101 pixels fit a 1024 page";
    // Looks the blocks up again after the second page was opened and compares them with the
    // positions Add returned, since layouts already made hold coordinates that must stay valid.
    for (std::uint32_t i = 0; i < 120; ++i) {
        const AtlasGlyph* found = atlas.Find(i);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->page, placed[i].page);
        EXPECT_EQ(found->x, placed[i].x);
        EXPECT_EQ(found->y, placed[i].y);
    }
    // No two blocks of a page overlap.
    for (std::size_t a = 0; a < placed.size(); ++a)
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            // Blocks on different pages may have the same coordinates.
            if (placed[a].page != placed[b].page) continue;
            // Two squares are apart if one ends at or before the start of the other on at least
            // one axis. Touching edges are allowed.
            const bool apart = placed[a].x + 100 <= placed[b].x ||
                               placed[b].x + 100 <= placed[a].x ||
                               placed[a].y + 100 <= placed[b].y || placed[b].y + 100 <= placed[a].y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    atlas.Clear();
    EXPECT_EQ(atlas.glyphCount(), 0u);
    // The generation reads 1 after a single Clear, although a second page was opened before it.
    EXPECT_EQ(atlas.generation(), 1u);
}

}  // namespace
}  // namespace cadence
