#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/PngFile.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "screens/ScreenComponents.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UIBg.h"
#include "screens/overlays/UIMask.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320;

// Mean brightness (0..765) of a block of the picture, top row first.
double Brightness(const std::vector<std::uint8_t>& rgba, int y0, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < kWidth; ++x, ++n) {
            const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
            sum += rgba[i] + rgba[i + 1] + rgba[i + 2];
        }
    return sum / n;
}

// The shipped backdrop and input blocker, drawn offscreen through the screen manager. With
// CADENCE_UI_SCREENSHOT set, the frame with both is also written there.
TEST(OverlayRenderTest, BackdropFillsTheScreenAndTheMaskDimsIt) {
    RegisterScreenComponents();
    test::TestEngine engine{test::PackedContent()};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto window = SdlWindow::Open({.width = kWidth, .height = kHeight, .vsync = false});
    ASSERT_TRUE(window) << "no offscreen GL context";
    GlRenderer renderer;
    UIMgr& mgr = *UIMgr::Instance();
    ASSERT_NE(mgr.Show<UIBg>(ECanvas::ECanvasMain), nullptr);
    engine.Frames(1);
    renderer.Render(engine->world(), kWidth, kHeight);
    const auto backdrop = renderer.ReadPixels(kWidth, kHeight);
    // The gradient covers every row (nothing of the clear colour shows), darkest at the top
    // and lightest a little below the middle.
    const double top = Brightness(backdrop, 0, 20);
    const double middle = Brightness(backdrop, 170, 190);
    EXPECT_GT(top, 40);
    EXPECT_GT(middle, top + 40);

    ASSERT_NE(mgr.Show<UIMask>(ECanvas::ECanvasTop), nullptr);
    EXPECT_EQ(UIMask::Instance(), mgr.GetUI<UIMask>());
    engine.Frames(1);
    renderer.Render(engine->world(), kWidth, kHeight);
    const auto masked = renderer.ReadPixels(kWidth, kHeight);
    if (const char* shot = std::getenv("CADENCE_UI_SCREENSHOT"))
        WritePng(shot, masked, kWidth, kHeight);
    EXPECT_NEAR(Brightness(masked, 0, 20), top * 0.65, 6);
    EXPECT_NEAR(Brightness(masked, 170, 190), middle * 0.65, 6);
}

}  // namespace
}  // namespace cadence
