/*
 * Renders small scenes offscreen and judges them by the mean colour of pixel blocks and by the
 * frame's draw and instance counts. The fixture builds a camera, a light and one red box; each
 * test changes the scene, calls Draw, which renders and reads the pixels back, and samples either
 * fixed blocks or the spot where a world point lands. Most checks compare channels or two pictures
 * of the same scene, which leaves room for differences in shading.
 */
#include "platform/gl/GlRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/ReflectionProbe.h"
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
        // Has to be set before the window opens, because SDL picks its video driver when it
        // initialises.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window_ = SdlWindow::Open({.width = kWidth, .height = kHeight, .vsync = false});
        ASSERT_TRUE(window_) << "no offscreen GL context";
        // Created after the window, since GL calls need the context that the window brings.
        renderer_ = std::make_unique<GlRenderer>();
        GameObject* eye = GameObject::Create("camera");
        eye->transform().SetPosition({0, 0, -5});
        camera_ = eye->AddComponent<Camera>();
        camera_->clearColor = {0.0f, 0.0f, 0.4f, 1.0f};
        // Equal to clearColor, so the sky is one flat blue and it does not matter at which height
        // it is sampled.
        camera_->horizonColor = {0.0f, 0.0f, 0.4f, 1.0f};
        GameObject* sun = GameObject::Create("light");
        sun->transform().SetLocalEulerAngles({30, 0, 0});
        sun->AddComponent<Light>();
        box_ = AddBox("box", {0, 0, 0}, "Red");
        engine_.Frames(1);
    }
    // The renderer goes first, while the GL context that its resources belong to still exists.
    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }
    // The material is a name that has to match a file under Materials in engine_'s resources. The
    // caller does not own the returned pointer.
    MeshRenderer* AddBox(const std::string& name, glm::vec3 at, const std::string& material) {
        GameObject* box = GameObject::Create(name);
        box->transform().SetPosition(at);
        auto* r = box->AddComponent<MeshRenderer>();
        r->mesh = "cube";
        r->materials = {material};
        return r;
    }
    // The mean colour around where a world point lands on the screen.
    Rgb ColourAt(const std::vector<std::uint8_t>& pixels, glm::vec3 point) const {
        const float aspect = static_cast<float>(kWidth) / kHeight;
        // Dividing by w gives coordinates from -1 to 1, which are then scaled to pixels, with y
        // flipped because row 0 is the top. A point on the view axis gives 0, 0 and so pixel 80,
        // 60. The point must lie in front of the camera and away from the picture's edge, as
        // nothing here clamps the block.
        const glm::vec4 clip = camera_->Projection(aspect) * camera_->View() * glm::vec4(point, 1);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
        const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * kHeight);
        return Mean(pixels, x - 2, y - 2, x + 3, y + 3);
    }
    // Runs no engine frame, so the picture shows the scene as the test has just left it. Info is
    // optional.
    std::vector<std::uint8_t> Draw(Renderer::FrameInfo* info = nullptr) {
        const auto frame = renderer_->Render(engine_->world(), kWidth, kHeight);
        if (info) *info = frame;
        return renderer_->ReadPixels(kWidth, kHeight);
    }

    // Declared before the window and renderer, so it is destroyed after them. Red and Glow share
    // one base colour and differ only in emission, so any change between them comes from the glow.
    // Floor has equal channels, so a red tint on it must come from elsewhere.
    test::TestEngine engine_{test::TestEngine::ResourceFiles{
        {"Meshes/cube.json", R"({"parts": [{"primitive": "bevelledBox"}]})"},
        {"Materials/Red.json", R"({"colors": {"_Color": [0.9, 0.1, 0.1, 1],
                                  "_EmissionColor": [0, 0, 0, 1]}})"},
        {"Materials/Glow.json", R"({"colors": {"_Color": [0.9, 0.1, 0.1, 1],
                                  "_EmissionColor": [1, 0.2, 0.2, 1]}})"},
        {"Materials/Floor.json", R"({"colors": {"_Color": [0.25, 0.25, 0.25, 1],
                                    "_EmissionColor": [0, 0, 0, 0],
                                    "_Reflectivity": [0.5, 0, 0, 0]}})"}}};
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
    Camera* camera_ = nullptr;
    MeshRenderer* box_ = nullptr;
};

TEST_F(GlRendererTest, DrawsTheBoxInTheMiddleOfTheSky) {
    const auto pixels = Draw();
    // A block of ten pixels each way around the centre, 80, 60, well inside the box.
    const Rgb centre = Mean(pixels, 75, 55, 85, 65);
    EXPECT_GT(centre.r, 80);
    EXPECT_GT(centre.r, 3 * centre.g);
    EXPECT_GT(centre.r, 2 * centre.b);
    const Rgb corner = Mean(pixels, 0, 0, 20, 20);
    EXPECT_LT(corner.r, 10);
    EXPECT_GT(corner.b, 60);
    // Off the camera's layers, the box is gone.
    box_->gameObject().SetLayer(3);
    // Clears bit 3 and keeps the others, so only the box's new layer is left out.
    camera_->cullingMask = ~(1u << 3);
    const Rgb hidden = Mean(Draw(), 75, 55, 85, 65);
    EXPECT_LT(hidden.r, 10);
}

TEST_F(GlRendererTest, EmissiveMaterialsGlowBeyondTheirEdges) {
    // Just outside the box's right edge.
    const Rgb plain = Mean(Draw(), 100, 55, 106, 65);
    // Same mesh and position as before; the block sampled lies outside the box, so added red there
    // has to spread from it.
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
    // The added boxes form a grid of 40 by 50 at depth 10. Requiring 1000 more instances rather
    // than 2000 leaves room for those out of view, while still proving that many were drawn in the
    // same number of calls.
    EXPECT_GT(many.instances, few.instances + 1000);
    EXPECT_LT(many.drawCalls, 20);
}

TEST_F(GlRendererTest, AReflectionProbeMirrorsWhatStandsOnAReflectiveFloorBelowIt) {
    // The box off to the right above a dark floor whose top is the ground, seen from above.
    camera_->transform().SetPosition({0, 2.5f, -6});
    camera_->transform().SetLocalEulerAngles({20, 0, 0});
    const glm::vec3 box(1.2f, 0.9f, 0);
    box_->transform().SetPosition(box);
    AddBox("floor", {0, -0.1f, 4}, "Floor")->transform().SetLocalScale({20, 0.2f, 30});
    // The box's centre mirrored in the ground plane y = 0, so 1.2, 0.9, 0 becomes 1.2, -0.9, 0.
    // The line from the camera to this point crosses the floor where the reflection should appear.
    const glm::vec3 image(box.x, -box.y, box.z);
    // The same point with x negated, where a reflection flipped left to right would land.
    const glm::vec3 otherSide(-box.x, -box.y, box.z);
    Renderer::FrameInfo plainInfo;
    const Rgb plain = ColourAt(Draw(&plainInfo), image);
    EXPECT_NEAR(plain.r, plain.g, 12) << "a grey floor without a probe";

    GameObject* mirror = GameObject::Create("mirror");
    // The camera's own position mirrored in the ground: height 2.5 becomes -2.5, with x and z
    // unchanged. If the camera moves, this has to move with it.
    mirror->transform().SetPosition({0, -2.5f, -6});
    auto* probe = mirror->AddComponent<ReflectionProbe>();
    Renderer::FrameInfo info;
    const auto pixels = Draw(&info);
    EXPECT_EQ(info.drawCalls, plainInfo.drawCalls + 1) << "the box; the floor lies under it";
    const Rgb mirrored = ColourAt(pixels, image);
    EXPECT_GT(mirrored.r, plain.r + 25) << "the box shows in the floor under itself";
    EXPECT_GT(mirrored.r, mirrored.g + 25);
    const Rgb across = ColourAt(pixels, otherSide);
    EXPECT_NEAR(across.r, across.g, 12) << "on its own side, not flipped across";
    EXPECT_GT(ColourAt(pixels, box).r, mirrored.r) << "a faint mirror, not a copy";

    // Disabling the probe has to bring back the plain floor, so no reflection from the previous
    // frame may linger.
    probe->SetEnabled(false);
    const Rgb off = ColourAt(Draw(), image);
    EXPECT_NEAR(off.r, plain.r, 3);
}

}  // namespace
}  // namespace cadence
