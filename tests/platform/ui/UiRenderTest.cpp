#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/PngFile.h"
#include "platform/Templates.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/Slider.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

using test::Rgb;

// The mean colour of a block of the picture, 0..255 per channel.
Rgb Mean(const std::vector<std::uint8_t>& rgba, int x0, int y0, int x1, int y1) {
    return test::MeanColor(rgba, kWidth, x0, y0, x1, y1);
}

// The demo layout from the packed content, drawn offscreen on a small portrait screen
// with no scene camera. With CADENCE_UI_SCREENSHOT set, the frame is also written there.
TEST(UiRenderTest, TheDemoLayoutDrawsInAFewBatches) {
    test::TestEngine engine{test::PackedContent()};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto window = SdlWindow::Open({.width = kWidth, .height = kHeight, .vsync = false});
    ASSERT_TRUE(window) << "no offscreen GL context";
    GlRenderer renderer;
    GameObject* demo = Templates::Instantiate("UI/UiDemo");
    ASSERT_NE(demo, nullptr);
    auto* list = demo->FindChild("Panel/List")->GetComponent<RecyclingScrollList>();
    list->SetTotalCount(40);
    engine.Frames(2);

    const Renderer::FrameInfo frame = renderer.Render(engine->world(), kWidth, kHeight);
    const auto pixels = renderer.ReadPixels(kWidth, kHeight);
    if (const char* shot = std::getenv("CADENCE_UI_SCREENSHOT"))
        WritePng(shot, pixels, kWidth, kHeight);
    // The background, the panel and its widgets, the list inside its mask, and what follows.
    EXPECT_GE(frame.uiDrawCalls, 3);
    EXPECT_LE(frame.uiDrawCalls, 6);
    EXPECT_EQ(frame.drawCalls, frame.uiDrawCalls);

    // The dark backdrop shows at the very top; the panel is lighter and bluer.
    const Rgb corner = Mean(pixels, 0, 0, 10, 10);
    EXPECT_NEAR(corner.r, 0.09 * 255, 4);
    EXPECT_NEAR(corner.b, 0.2 * 255, 4);
    const Rgb panel = Mean(pixels, 40, 40, 60, 60);
    EXPECT_GT(panel.b, corner.b + 10);
    // The progress bar is filled to 0.6: bright on the left, its dark track on the right.
    const Rgb filled = Mean(pixels, 70, 179, 120, 183);
    const Rgb track = Mean(pixels, 230, 179, 290, 183);
    EXPECT_GT(filled.r + filled.g + filled.b, track.r + track.g + track.b + 200);
    // The play button is green.
    const Rgb button = Mean(pixels, 100, 120, 150, 140);
    EXPECT_GT(button.g, button.r + 40);
    EXPECT_GT(button.g, button.b + 20);

    // Changing a widget changes the next frame.
    demo->FindChild("Panel/PlayButton")->SetActive(false);
    renderer.Render(engine->world(), kWidth, kHeight);
    const Rgb gone = Mean(renderer.ReadPixels(kWidth, kHeight), 100, 120, 150, 140);
    EXPECT_LT(gone.g, button.g - 40);
}

}  // namespace
}  // namespace cadence
