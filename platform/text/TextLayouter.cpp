/*
 * Turns a text into lines of shaped glyphs and then into atlas quads placed in a box. Arrange
 * splits the text at newlines; ArrangeParagraph shapes each paragraph whole and, when it is too
 * wide, cuts it into lines and shapes each again. Layout aligns the lines, rasterises glyphs the
 * atlas lacks and emits the quads. Widths stay in 1/64 pixel until quads are placed. The scratch
 * members are shared between calls, so one layout must finish before the next begins, and fonts()
 * must have succeeded before anything is arranged.
 */
#include "platform/text/TextLayouter.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/text/FontSet.h"
#include "platform/text/LineBreaker.h"

namespace cadence {
namespace {

constexpr float kFixed = 64.0f;  // FreeType's 26.6 fixed point

// Rounds to whole pixels and keeps at least one: 12.5 gives 13 and 0.3 gives 1.
int PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// The end of [start, end) without its trailing blanks.
std::size_t TrimEnd(std::string_view text, std::size_t start, std::size_t end) {
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return end;
}

// Cuts the runs to [start, end) and counts them from `start`, because a line is shaped as a text
// of its own. Runs of bytes 0 to 10 and 10 to 16, clipped to 8 to 14, become 0 to 2 and 2 to 6.
void ClipRuns(const std::vector<FontRun>& runs, std::size_t start, std::size_t end,
              std::vector<FontRun>& clipped) {
    clipped.clear();
    for (const FontRun& run : runs) {
        const std::size_t from = std::max(run.start, start);
        const std::size_t to = std::min(run.start + run.length, end);
        if (from < to) clipped.push_back({from - start, to - from, run.face});
    }
}

int Width(const std::vector<ShapedGlyph>& glyphs) {
    int width = 0;
    for (const ShapedGlyph& g : glyphs)
        width += g.xAdvance;
    return width;
}

}  // namespace

// Hands out an emptied line, reusing an old one if there is one. Growing the storage can move the
// lines, so the reference holds only until the next Add.
TextLayouter::Line& TextLayouter::Lines::Add() {
    if (count == storage.size()) storage.emplace_back();
    Line& line = storage[count++];
    line.glyphs.clear();
    line.width = 0;
    return line;
}

glm::vec2 TextLayouter::Lines::size() const {
    return {widest, lineHeight * static_cast<float>(count)};
}

TextLayouter::TextLayouter(const Resources& resources) : resources_(resources) {}

TextLayouter::~TextLayouter() = default;

const FontSet* TextLayouter::fonts() {
    // Loading is tried once: a failure is remembered as null instead of reading the resources
    // again for each label.
    if (!fontsTried_) {
        fontsTried_ = true;
        fonts_ = FontSet::Load(resources_);
        breaker_ = std::make_unique<LineBreaker>();
    }
    return fonts_.get();
}

// Appends the paragraph's lines to `out`, with clusters counted from the paragraph's start. The
// faces must already be at the wanted pixel size, since the widths depend on it.
void TextLayouter::ArrangeParagraph(std::string_view paragraph, const TextStyle& style,
                                    float maxWidth, Lines& out) {
    fonts_->RunsInto(paragraph, style.language, runs_);
    const bool rightToLeft = TextShaper::IsRightToLeft(paragraph);
    shaper_.ShapeInto(paragraph, runs_, rightToLeft, style.language, paragraphGlyphs_);
    const int wholeWidth = Width(paragraphGlyphs_);
    // An unbounded width stays infinite here, so the paragraph passes as one line.
    const auto limit = static_cast<double>(maxWidth) * kFixed;
    if (!style.wrap || wholeWidth <= limit) {
        Line& line = out.Add();
        line.glyphs.assign(paragraphGlyphs_.begin(), paragraphGlyphs_.end());
        line.width = wholeWidth;
        return;
    }

    // Widths in logical order: each glyph's advance counts at the cluster it starts.
    prefix_.assign(paragraph.size() + 1, 0);
    clusterStart_.assign(paragraph.size() + 1, false);
    for (const ShapedGlyph& g : paragraphGlyphs_) {
        // Storing at cluster + 1 makes prefix_[i] the advance of all clusters that start before
        // byte i. Clusters at 0 and 3 with advances 640 and 320 give 640 at bytes 1 to 3 and 960
        // from byte 4, so width(0, 3) is 640.
        prefix_[g.cluster + 1] += g.xAdvance;
        clusterStart_[g.cluster] = true;
    }
    for (std::size_t i = 1; i < prefix_.size(); ++i)
        prefix_[i] += prefix_[i - 1];
    auto width = [this](std::size_t from, std::size_t to) { return prefix_[to] - prefix_[from]; };

    breaker_->BreakPoints(paragraph, breaks_);
    std::size_t start = 0;
    std::size_t next = 0;  // first break after start
    while (start < paragraph.size()) {
        while (next < breaks_.size() && breaks_[next] <= start)
            ++next;
        std::size_t end = 0;
        for (; next < breaks_.size(); ++next) {
            // Trailing blanks are not measured, so a space after the last word cannot push that
            // word to the next line.
            if (width(start, TrimEnd(paragraph, start, breaks_[next])) > limit) break;
            end = breaks_[next];
        }
        // An accepted break lies after `start` and so is above 0; 0 therefore means that not even
        // the first one fits.
        if (end == 0) {
            // A word wider than the line: cut it between clusters, at least one per line.
            const std::size_t stop = next < breaks_.size() ? breaks_[next] : paragraph.size();
            // The first cluster is taken even if it is wider than the limit. This moves `start`
            // forward on each pass, which ends the loop for a box of any width.
            end = start + 1;
            while (end < stop && !clusterStart_[end])
                ++end;
            for (std::size_t at = end + 1; at < stop; ++at)
                if (clusterStart_[at] && width(start, at) <= limit) end = at;
        }
        const std::size_t shown = TrimEnd(paragraph, start, end);
        ClipRuns(runs_, start, shown, lineRuns_);
        Line& line = out.Add();
        // Joined letter forms and bidirectional order depend on where the line ends, so glyphs
        // from the whole paragraph cannot simply be split. The width is then taken from the new
        // glyphs.
        shaper_.ShapeInto(paragraph.substr(start, shown - start), lineRuns_, rightToLeft,
                          style.language, line.glyphs);
        for (ShapedGlyph& g : line.glyphs)
            g.cluster += static_cast<std::uint32_t>(start);
        line.width = Width(line.glyphs);
        // The next line starts after the trimmed blanks, which are not drawn on either line.
        start = end;
    }
}

// Sets the faces to `pixelSize` and fills the shared lines; the result is overwritten by the next
// call, including those made by BestFitSize.
const TextLayouter::Lines& TextLayouter::Arrange(std::string_view utf8, const TextStyle& style,
                                                 int pixelSize, float maxWidth) {
    Lines& out = lines_;
    out.count = 0;
    out.widest = 0.0f;
    fonts_->SetPixelSize(pixelSize);
    const FT_Size_Metrics& metrics = fonts_->primary().face()->size->metrics;
    out.ascent = static_cast<float>(metrics.ascender) / kFixed;
    // The descender is negative, so subtracting it adds the depth below the baseline: 1920 and
    // -480 give 2400, or 37.5 pixels. The primary face decides for all lines, whichever faces
    // their glyphs use.
    out.lineHeight =
        static_cast<float>(metrics.ascender - metrics.descender) / kFixed * style.lineSpacing;
    std::size_t start = 0;
    // The equal case gives a text ending in a newline its last empty line: "a\n" makes two lines,
    // and an empty text makes one.
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view paragraph = utf8.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        const std::size_t first = out.count;
        ArrangeParagraph(paragraph, style, maxWidth, out);
        if (out.count == first) out.Add();  // an empty line keeps its place
        // Moves clusters from paragraph offsets to offsets in the whole text.
        for (std::size_t i = first; i < out.count; ++i)
            for (ShapedGlyph& g : out.storage[i].glyphs)
                g.cluster += static_cast<std::uint32_t>(start);
        start = end + 1;
    }
    for (const Line& line : out.lines())
        out.widest = std::max(out.widest, static_cast<float>(line.width) / kFixed);
    return out;
}

bool TextLayouter::Fits(const Lines& lines, glm::vec2 box) {
    constexpr float kSlack = 0.5f;  // rounding of advances
    const glm::vec2 size = lines.size();
    return size.x <= box.x + kSlack && size.y <= box.y + kSlack;
}

// Binary search for the largest whole size that fits, taking it that sizes above one that fails
// fail too. From 10 to 40 the first try is 25, and at most five are needed. If none fits, the
// smallest is returned and the text overflows.
int TextLayouter::BestFitSize(std::string_view utf8, const TextStyle& style, glm::vec2 box) {
    int low = PixelSize(std::min(style.minSize, style.maxSize));
    int high = PixelSize(style.maxSize);
    int best = low;
    while (low <= high) {
        const int mid = (low + high) / 2;
        if (Fits(Arrange(utf8, style, mid, box.x), box)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

const AtlasGlyph& TextLayouter::Rasterised(const ShapedGlyph& glyph, int pixelSize) {
    const std::uint64_t key = GlyphAtlas::Key(fonts_->IndexOf(glyph.face), glyph.index, pixelSize);
    if (const AtlasGlyph* known = atlas_.Find(key)) return *known;
    FT_Face face = glyph.face->face();
    // A FreeType face holds one size at a time, so it is set before the glyph is loaded.
    glyph.face->SetPixelSize(pixelSize);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return atlas_.Add(key, 0, 0, 0, nullptr, 0, 0);  // drawn as nothing, asked once
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType counts the bitmap's top upwards from the baseline while layouts run down, hence the
    // sign: 20 above becomes -20.
    return atlas_.Add(key, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                      bitmap.pitch, bitmap.buffer, face->glyph->bitmap_left,
                      -face->glyph->bitmap_top);
}

TextLayout TextLayouter::Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box) {
    TextLayout layout;
    Layout(utf8, style, box, layout);
    return layout;
}

void TextLayouter::Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box,
                          TextLayout& layout) {
    layout.quads.clear();
    layout.size = glm::vec2(0.0f);
    layout.fontSize = 0.0f;
    layout.lineCount = 0;
    layout.fits = true;
    // Noted before any glyph is rasterised. Should the atlas change generation during this layout,
    // the older number makes a cached copy count as outdated.
    layout.atlasGeneration = atlas_.generation();
    if (fonts() == nullptr) return;
    const int pixelSize = style.bestFit ? BestFitSize(utf8, style, box) : PixelSize(style.fontSize);
    const Lines& lines = Arrange(utf8, style, pixelSize, box.x);
    layout.size = lines.size();
    layout.fontSize = static_cast<float>(pixelSize);
    layout.lineCount = static_cast<int>(lines.count);
    layout.fits = Fits(lines, box);

    float top = 0.0f;
    // Lines taller than the box give a negative top: 140 pixels in a box of 100 start at -20 and
    // overflow both edges equally.
    if (style.vertical == VerticalAlign::Middle) top = (box.y - layout.size.y) / 2.0f;
    if (style.vertical == VerticalAlign::Bottom) top = box.y - layout.size.y;
    constexpr float kPage = GlyphAtlas::kPageSize;
    for (std::size_t index = 0; index < lines.count; ++index) {
        const Line& line = lines.storage[index];
        const float width = static_cast<float>(line.width) / kFixed;
        float pen = 0.0f;
        if (style.horizontal == HorizontalAlign::Center) pen = (box.x - width) / 2.0f;
        if (style.horizontal == HorizontalAlign::Right) pen = box.x - width;
        // The line starts on a whole pixel, but the pen keeps fractions so rounding does not add
        // up: advances of 666 units place glyphs at 0, 10, 21 and 31.
        pen = std::round(pen) * kFixed;
        const float baseline =
            std::round(top + lines.lineHeight * static_cast<float>(index) + lines.ascent);
        for (const ShapedGlyph& g : line.glyphs) {
            const AtlasGlyph& a = Rasterised(g, pixelSize);
            // Blanks have no bitmap and give no quad, yet their advance below still moves the pen.
            if (a.width > 0) {
                const glm::vec2 corner{std::round((pen + static_cast<float>(g.xOffset)) / kFixed) +
                                           static_cast<float>(a.left),
                                       baseline -
                                           std::round(static_cast<float>(g.yOffset) / kFixed) +
                                           static_cast<float>(a.top)};
                const glm::vec2 extent{static_cast<float>(a.width), static_cast<float>(a.height)};
                const glm::vec2 uv{static_cast<float>(a.x), static_cast<float>(a.y)};
                layout.quads.push_back({a.page, corner, corner + extent, uv / kPage,
                                        (uv + extent) / kPage, static_cast<int>(index), g.index,
                                        g.cluster});
            }
            pen += static_cast<float>(g.xAdvance);
        }
    }
}

glm::vec2 TextLayouter::PreferredSize(std::string_view utf8, const TextStyle& style,
                                      float wrapWidth) {
    if (fonts() == nullptr) return glm::vec2(0.0f);
    const int pixelSize = PixelSize(style.bestFit ? style.maxSize : style.fontSize);
    return Arrange(utf8, style, pixelSize, wrapWidth).size();
}

}  // namespace cadence
