/*
 * Checks the Text component from its fields to the pixels. Most tests build the canvas into a
 * UiDrawList and read its batches, vertices and colours, with four vertices per glyph. A layout is
 * kept between builds and made again when the text, the frame size or the atlas changes. Other
 * tests fill the fields from a template, measure the preferred size, or draw a whole frame
 * offscreen and look for ink.
 */
#include "platform/text/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Camera.h"
#include "platform/Templates.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRenderer.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// A label of 600 x 100 canvas units in the middle of a 1080 x 1920 screen.
class TextComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetScreenSize(1080, 1920);
        canvas_ = test::MakeCanvas("Main", 0);
        label_ = test::MakeWidget(canvas_->gameObject(), "label", {0.5f, 0.5f}, {0, 0}, {600, 100})
                     ->gameObject()
                     .AddComponent<Text>();
        label_->text = "Play";
        label_->fontSize = 40;
    }
    // Refills the one shared list, so a reference from an earlier call shows the latest build, and
    // its vertices must be read before the next.
    const UiDrawList& Build() {
        CanvasRenderer::Build(list_);
        return list_;
    }

    // Declared first, so the engine exists before the canvas and label are made and outlives the
    // draw list.
    test::TestEngine engine_{test::PackedContent()};
    Canvas* canvas_ = nullptr;
    Text* label_ = nullptr;
    UiDrawList list_;
};

TEST_F(TextComponentTest, DrawsItsGlyphsFromTheAtlasAndLaysOutOnlyOnChange) {
    const UiDrawList& list = Build();
    // Stops here if there is no batch, as the next lines read the first one.
    ASSERT_EQ(list.batches().size(), 1u);
    ASSERT_NE(list.batches()[0].texture, nullptr);
    EXPECT_EQ(list.batches()[0].texture->format(), UiTexture::Format::Alpha8);
    EXPECT_EQ(list.vertices().size(), 4u * 4u) << "a quad per glyph of \"Play\"";
    const UiRect screen = label_->rectTransform()->ScreenRect();
    for (const UiVertex& v : list.vertices()) {
        EXPECT_TRUE(screen.Contains(v.position)) << v.position.x << "," << v.position.y;
        EXPECT_EQ(v.color, glm::u8vec4(255));
    }

    // Ten more builds with nothing changed must leave the count at one.
    for (int frame = 0; frame < 10; ++frame)
        Build();
    EXPECT_EQ(label_->layoutsMade(), 1u) << "a steady label keeps its layout";
    // Vertex colours are filled on each build from the kept layout, so a new colour shows without
    // laying out again.
    label_->color = {1, 0, 0, 1};
    ASSERT_FALSE(Build().vertices().empty());
    EXPECT_EQ(list_.vertices().front().color, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(label_->layoutsMade(), 1u) << "colour is not layout";
    label_->text = "Replay";
    EXPECT_EQ(Build().vertices().size(), 6u * 4u);
    EXPECT_EQ(label_->layoutsMade(), 2u);
    // The frame's width decides wrapping and alignment, so a resize needs a new layout even with
    // the same text.
    label_->rectTransform()->sizeDelta = {300, 100};
    Build();
    EXPECT_EQ(label_->layoutsMade(), 3u);
    // The kept quads point at places in the atlas that no longer hold their glyphs, so reusing
    // them would draw the wrong pixels.
    engine_->text().atlas().Clear();
    Build();
    EXPECT_EQ(label_->layoutsMade(), 4u) << "quads of a cleared atlas are laid out again";
}

TEST_F(TextComponentTest, ShadowOutlineAndOpacityDrawBehindAndFadeWithTheText) {
    struct Case {
        TextEffect effect;
        std::size_t copies;
    };
    // An effect redraws all the glyphs. "Play" is 16 vertices, so a shadow makes 32, and an
    // outline, with eight copies around the text, makes 144.
    for (const Case c :
         {Case{TextEffect::None, 1}, Case{TextEffect::Shadow, 2}, Case{TextEffect::Outline, 9}}) {
        label_->effect = c.effect;
        EXPECT_EQ(Build().vertices().size(), 16u * c.copies) << static_cast<int>(c.effect);
    }
    // The effect comes first, so the text draws over it, in the effect's colour.
    ASSERT_FALSE(list_.vertices().empty());
    // The loop ended on the outline, so the list still holds it: the first vertex is from a copy,
    // the last from the text itself.
    EXPECT_EQ(list_.vertices().front().color, glm::u8vec4(0, 0, 0, 128));
    EXPECT_EQ(list_.vertices().back().color, glm::u8vec4(255));

    canvas_->gameObject().AddComponent<CanvasGroup>()->groupAlpha = 0.5f;
    label_->color.a = 0.5f;
    // The text gets 255 * 0.5 * 0.5, rounded to 64. The effect starts from its own alpha of 128
    // and ends at 32.
    Build();
    EXPECT_EQ(list_.vertices().back().color.a, 64) << "group and colour opacity multiply";
    EXPECT_EQ(list_.vertices().front().color.a, 32) << "the outline fades with the text";
}

TEST_F(TextComponentTest, TemplatesSetEveryField) {
    std::string error;
    // Enums are given by number: horizontalAlign 1 is Center, verticalAlign 2 is Bottom and effect
    // 2 is Outline. The canvas object is passed as the parent.
    GameObject* built = Templates::Instantiate(nlohmann::json::parse(R"({
        "name": "title", "components": [
            {"type": "RectTransform", "sizeDelta": [400, 80]},
            {"type": "Text", "text": "Hi", "fontSize": 30, "bestFit": true, "minSize": 12,
             "maxSize": 50, "horizontalAlign": 1, "verticalAlign": 2, "wrap": false,
             "lineSpacing": 1.2, "language": "ja", "effect": 2,
             "effectColor": [0, 0, 0, 1], "effectDistance": [2, -2],
             "color": [1, 0.5, 0, 1], "raycastTarget": false}]})"),
                                               "title.json", &canvas_->gameObject(), &error);
    // Streams the loader's message, so a refused field is named in the test output.
    ASSERT_NE(built, nullptr) << error;
    const Text* title = built->GetComponent<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Hi");
    EXPECT_EQ(title->style().horizontal, HorizontalAlign::Center);
    EXPECT_EQ(title->style().vertical, VerticalAlign::Bottom);
    EXPECT_TRUE(title->bestFit);
    EXPECT_FALSE(title->wrap);
    EXPECT_EQ(title->language, "ja");
    EXPECT_EQ(title->effect, TextEffect::Outline);
    EXPECT_EQ(title->effectDistance, glm::vec2(2, -2));
    EXPECT_EQ(title->color, glm::vec4(1, 0.5f, 0, 1));
    EXPECT_FALSE(title->raycastTarget);
    EXPECT_FLOAT_EQ(title->maxSize, 50);
}

TEST_F(TextComponentTest, PreferredSizeShowsATextWiderThanItsFrame) {
    label_->text = "Not enough coins to unlock this song yet";
    label_->rectTransform()->sizeDelta = {200, 50};
    // The width is that of the text on one line, without wrapping, which is why it can exceed the
    // frame. The height is measured with the text wrapped at the frame's width.
    EXPECT_GT(label_->preferredWidth(), 200);
    EXPECT_GT(label_->preferredHeight(), 50) << "wrapped at 200 it needs more lines";
    // The measurements follow the text at once, without a build in between.
    label_->text = "OK";
    EXPECT_LT(label_->preferredWidth(), 200);
}

// White text on black, drawn by the GL UI pass offscreen: ink only inside the label.
TEST_F(TextComponentTest, RendersOffscreenInsideItsRectangle) {
    // SDL reads the variable when its video part starts, so it has to be set before the window is
    // opened. It stays set for the rest of the process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    constexpr int kWidth = 270, kHeight = 480;  // a quarter of the reference screen
    // The window brings the GL context that GlRenderer draws with, so it must be open before the
    // renderer is made and stay open until it is gone.
    auto window = SdlWindow::Open({.width = kWidth, .height = kHeight, .vsync = false});
    ASSERT_TRUE(window) << "no offscreen GL context";
    // Replaces the size from SetUp, so that the label's rectangle is worked out for the same
    // screen that is drawn.
    Input::SetScreenSize(kWidth, kHeight);
    GameObject* eye = GameObject::Create("camera");
    Camera* camera = eye->AddComponent<Camera>();
    // Both background colours are black, so a bright pixel can come only from the text.
    camera->clearColor = camera->horizonColor = {0, 0, 0, 1};
    label_->text = "Cadence";
    label_->horizontalAlign = HorizontalAlign::Center;
    label_->verticalAlign = VerticalAlign::Middle;
    engine_.Frames(1);
    std::vector<std::uint8_t> pixels;
    {
        // The renderer lives only in this block. The pixels are copied out to memory, so they can
        // be examined after it is gone.
        GlRenderer renderer;
        renderer.Render(engine_->world(), kWidth, kHeight);
        pixels = renderer.ReadPixels(kWidth, kHeight);
    }
    const UiRect rect = label_->rectTransform()->ScreenRect();  // origin at the lower left
    long inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Four bytes per pixel, row after row. The first channel is enough, as white text is
            // equally bright in all of them.
            const int value = pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            // Takes the centre of the pixel and flips y, because the rows are read from the top
            // and the rectangle counts from the bottom: row 0 becomes 479.5.
            const glm::vec2 p{x + 0.5f, kHeight - y - 0.5f};
            (rect.Contains(p) ? inside : outside) += value > 128 ? 1 : 0;
        }
    // Guards the check below, which an empty picture would also pass. Only values over 128 count,
    // so faint glyph edges are left out on both sides.
    EXPECT_GT(inside, 40) << "the glyphs are drawn";
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace cadence
