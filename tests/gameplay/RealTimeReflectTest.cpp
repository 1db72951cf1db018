#include "gameplay/decorations/RealTimeReflect.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/ReflectionProbe.h"
#include "platform/Transform.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A red ball off to the right above a dark, slightly mirroring floor whose top is the ground
// plane, seen from above and behind, rendered offscreen.
class RealTimeReflectTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window_ = SdlWindow::Open({.width = kWidth, .height = kHeight, .vsync = false});
        ASSERT_TRUE(window_) << "no offscreen GL context";
        renderer_ = std::make_unique<GlRenderer>();
        GameObject* eye = GameObject::Create("camera");
        eye->transform().SetPosition({0, 2.5f, -6});
        eye->transform().SetLocalEulerAngles({20, 0, 0});
        camera_ = eye->AddComponent<Camera>();
        GameObject::Create("light")->AddComponent<Light>();
        Add("floor", "box", "Floor", {0, -0.1f, 4}, {20, 0.2f, 30});
        Add("ball", "ball", "Red", kBall, glm::vec3(1.0f));
    }
    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }
    void Add(const std::string& name, const std::string& mesh, const std::string& material,
             glm::vec3 at, glm::vec3 size) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->transform().SetLocalScale(size);
        auto* r = object->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->materials = {material};
    }
    // The mean colour around where a world point lands on the screen.
    test::Rgb ColourAt(const std::vector<std::uint8_t>& pixels, glm::vec3 point) const {
        const float aspect = static_cast<float>(kWidth) / kHeight;
        const glm::vec4 clip = camera_->Projection(aspect) * camera_->View() * glm::vec4(point, 1);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
        const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * kHeight);
        return test::MeanColor(pixels, kWidth, x - 2, y - 2, x + 3, y + 3);
    }
    std::vector<std::uint8_t> Draw() {
        engine_.Frames(1);
        renderer_->Render(engine_->world(), kWidth, kHeight);
        return renderer_->ReadPixels(kWidth, kHeight);
    }

    static constexpr glm::vec3 kBall{1.2f, 0.9f, 0};
    test::TestEngine engine_{test::TestEngine::ResourceFiles{
        {"Meshes/box.json", R"({"parts": [{"primitive": "box"}]})"},
        {"Meshes/ball.json", R"({"parts": [{"primitive": "sphere"}]})"},
        {"Materials/Red.json", R"({"colors": {"_Color": [0.95, 0.05, 0.05, 1],
                                  "_EmissionColor": [0.3, 0, 0, 0]}})"},
        {"Materials/Floor.json", R"({"colors": {"_Color": [0.25, 0.25, 0.25, 1],
                                    "_EmissionColor": [0, 0, 0, 0],
                                    "_Reflectivity": [0.5, 0, 0, 0]}})"}}};
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
    Camera* camera_ = nullptr;
};

TEST_F(RealTimeReflectTest, TheFloorMirrorsTheBallBelowItOnlyWithTheComponent) {
    const glm::vec3 mirrorImage(kBall.x, -kBall.y, kBall.z);
    const glm::vec3 otherSide(-kBall.x, -kBall.y, kBall.z);
    const test::Rgb plain = ColourAt(Draw(), mirrorImage);
    EXPECT_NEAR(plain.r, plain.g, 12) << "a grey floor without a probe";

    GameObject* mirror = GameObject::Create("mirror");
    auto* reflect = mirror->AddComponent<RealTimeReflect>();
    const auto pixels = Draw();
    const auto* probe = mirror->GetComponent<ReflectionProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->transform().position(), glm::vec3(0, -2.5f, -6));
    const test::Rgb mirrored = ColourAt(pixels, mirrorImage);
    EXPECT_GT(mirrored.r, plain.r + 25) << "the ball shows in the floor under itself";
    EXPECT_GT(mirrored.r, mirrored.g + 25);
    const test::Rgb across = ColourAt(pixels, otherSide);
    EXPECT_NEAR(across.r, across.g, 12) << "on its own side only, not flipped across";
    EXPECT_GT(ColourAt(pixels, kBall).r, mirrored.r) << "a faint mirror, not a copy";

    reflect->SetEnabled(false);
    const test::Rgb off = ColourAt(Draw(), mirrorImage);
    EXPECT_NEAR(off.r, plain.r, 3);
}

}  // namespace
}  // namespace cadence
