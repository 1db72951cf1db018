#include "platform/gl/GlRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/Transform.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

using test::Rgb;

// The mean colour of a block of the picture, 0..255 per channel.
Rgb Mean(const std::vector<std::uint8_t>& rgba, int x0, int y0, int x1, int y1) {
    return test::MeanColor(rgba, kWidth, x0, y0, x1, y1);
}

// A camera looking down +z at a red box in front of a dark blue sky, rendered offscreen.
class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window_ = SdlWindow::Open({.width = kWidth, .height = kHeight, .vsync = false});
        ASSERT_TRUE(window_) << "no offscreen GL context";
        renderer_ = std::make_unique<GlRenderer>();
        GameObject* eye = GameObject::Create("camera");
        eye->transform().SetPosition({0, 0, -5});
        camera_ = eye->AddComponent<Camera>();
        camera_->clearColor = {0.0f, 0.0f, 0.4f, 1.0f};
        camera_->horizonColor = {0.0f, 0.0f, 0.4f, 1.0f};
        GameObject* sun = GameObject::Create("light");
        sun->transform().SetLocalEulerAngles({30, 0, 0});
        sun->AddComponent<Light>();
        box_ = AddBox("box", {0, 0, 0}, "Red");
        engine_.Frames(1);
    }
    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }
    MeshRenderer* AddBox(const std::string& name, glm::vec3 at, const std::string& material) {
        GameObject* box = GameObject::Create(name);
        box->transform().SetPosition(at);
        auto* r = box->AddComponent<MeshRenderer>();
        r->mesh = "cube";
        r->materials = {material};
        return r;
    }
    std::vector<std::uint8_t> Draw(Renderer::FrameInfo* info = nullptr) {
        const auto frame = renderer_->Render(engine_->world(), kWidth, kHeight);
        if (info) *info = frame;
        return renderer_->ReadPixels(kWidth, kHeight);
    }

    test::TestEngine engine_{test::TestEngine::ResourceFiles{
        {"Meshes/cube.json", R"({"parts": [{"primitive": "bevelledBox"}]})"},
        {"Materials/Red.json", R"({"colors": {"_Color": [0.9, 0.1, 0.1, 1],
                                  "_EmissionColor": [0, 0, 0, 1]}})"},
        {"Materials/Glow.json", R"({"colors": {"_Color": [0.9, 0.1, 0.1, 1],
                                  "_EmissionColor": [1, 0.2, 0.2, 1]}})"}}};
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
    Camera* camera_ = nullptr;
    MeshRenderer* box_ = nullptr;
};

TEST_F(GlRendererTest, DrawsTheBoxInTheMiddleOfTheSky) {
    const auto pixels = Draw();
    const Rgb centre = Mean(pixels, 75, 55, 85, 65);
    EXPECT_GT(centre.r, 80);
    EXPECT_GT(centre.r, 3 * centre.g);
    EXPECT_GT(centre.r, 2 * centre.b);
    const Rgb corner = Mean(pixels, 0, 0, 20, 20);
    EXPECT_LT(corner.r, 10);
    EXPECT_GT(corner.b, 60);
    // Off the camera's layers, the box is gone.
    box_->gameObject().SetLayer(3);
    camera_->cullingMask = ~(1u << 3);
    const Rgb hidden = Mean(Draw(), 75, 55, 85, 65);
    EXPECT_LT(hidden.r, 10);
}

TEST_F(GlRendererTest, EmissiveMaterialsGlowBeyondTheirEdges) {
    // Just outside the box's right edge.
    const Rgb plain = Mean(Draw(), 100, 55, 106, 65);
    box_->materials = {"Glow"};
    const Rgb glowing = Mean(Draw(), 100, 55, 106, 65);
    EXPECT_GT(glowing.r, plain.r + 15);
}

TEST_F(GlRendererTest, DrawCallsStayTheSameHoweverManyObjects) {
    Renderer::FrameInfo few;
    for (int i = 0; i < 10; ++i)
        AddBox("near" + std::to_string(i), {i * 0.1f, 0, 2}, "Red");
    Draw(&few);
    Renderer::FrameInfo many;
    for (int i = 0; i < 2000; ++i)
        AddBox("far" + std::to_string(i), {(i % 40) * 0.2f - 4, (i / 40) * 0.1f - 2, 10}, "Red");
    Draw(&many);
    EXPECT_EQ(few.drawCalls, many.drawCalls);
    EXPECT_GT(many.instances, few.instances + 1000);
    EXPECT_LT(many.drawCalls, 20);
}

}  // namespace
}  // namespace cadence
