#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Transform.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(AnimationClipTest, SamplesKeysAndFindsEventsInHalfOpenSpans) {
    const auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({
        "length": 1, "loop": false,
        "scale": [[1, 3, 3, 3], [0, 1, 1, 1]],
        "events": [{"time": 0.5, "name": "half"}, {"time": 1, "name": "end"}]})"));
    EXPECT_FLOAT_EQ(clip.Sample(-1).scale->x, 1.0f);
    EXPECT_FLOAT_EQ(clip.Sample(0.25f).scale->x, 1.5f);
    EXPECT_FLOAT_EQ(clip.Sample(5).scale->x, 3.0f);
    EXPECT_FALSE(clip.Sample(0.5f).position);
    // An event at the end of one span is not repeated at the start of the next.
    ASSERT_EQ(clip.EventsBetween(0.0f, 0.5f).size(), 1u);
    EXPECT_TRUE(clip.EventsBetween(0.5f, 0.9f).empty());
    ASSERT_EQ(clip.EventsBetween(0.5f, 1.0f).size(), 1u);
    EXPECT_EQ(clip.EventsBetween(0.5f, 1.0f)[0]->name, "end");
}

const test::TestEngine::ResourceFiles kLooks = {
    {"Animations/flash.json", R"({"default": "Idle",
        "states": {"Idle": {"length": 1},
                   "Flash": {"length": 0.5, "loop": false, "next": "Idle",
                             "color": [[0, 1, 1, 1, 1], [0.5, 1, 1, 1, 0]],
                             "events": [{"time": 0.5, "name": "FlashEnd"}]}},
        "triggers": {"Run": "Flash"}})"},
    {"Materials/White.json", R"({"colors": {"_Color": [1, 1, 1, 1]}})"},
    {"Particles/burst.json", R"({"count": 20, "lifetime": [0.2, 0.2], "gravity": 0})"}};

// The flash of a theme change: a trigger plays the clip, its colour fades, and the clip's
// closing event lets the owner switch the effect off; then the controller's idle state.
TEST(AnimatorTest, TriggerPlaysAClipWhoseEventSwitchesTheEffectOff) {
    test::TestEngine engine(kLooks);
    GameObject* flash = GameObject::Create("flash");
    auto* renderer = flash->AddComponent<MeshRenderer>();
    renderer->mesh = "quad";
    renderer->materials = {"White"};
    auto* animator = flash->AddComponent<Animator>();
    animator->controller = "flash";
    std::vector<std::string> heard;
    animator->SetEventHandler([&](const std::string& e) {
        heard.push_back(e);
        flash->SetActive(false);
    });
    engine.Frames(1);
    EXPECT_EQ(animator->state(), "Idle");
    animator->SetTrigger("Run");
    EXPECT_EQ(animator->state(), "Flash");
    engine.Frames(15);  // 0.25 s
    EXPECT_NEAR(renderer->drawnMaterial().GetColor("_Color").a, 0.5f, 0.02f);
    EXPECT_TRUE(flash->activeSelf());
    engine.Frames(16);
    EXPECT_EQ(heard, std::vector<std::string>{"FlashEnd"});
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_EQ(animator->state(), "Idle");
    // The shared material is untouched: only this renderer faded.
    EXPECT_FLOAT_EQ(renderer->sharedMaterial(0)->GetColor("_Color").a, 1.0f);
}

// Switched off in the middle of a clip (a pooled object's life ending), an animator starts
// its next life from its default state: the old clip neither goes on nor fires its events.
TEST(AnimatorTest, SwitchedOffItForgetsTheClipItWasPlaying) {
    test::TestEngine engine(kLooks);
    GameObject* flash = GameObject::Create("flash");
    auto* animator = flash->AddComponent<Animator>();
    animator->controller = "flash";
    std::vector<std::string> heard;
    animator->SetEventHandler([&](const std::string& e) { heard.push_back(e); });
    engine.Frames(1);
    animator->SetTrigger("Run");
    engine.Frames(15);
    flash->SetActive(false);
    flash->SetActive(true);
    EXPECT_EQ(animator->state(), "Idle");
    EXPECT_EQ(animator->stateTime(), 0.0f);
    engine.Frames(30);
    EXPECT_EQ(heard, std::vector<std::string>{});
}

TEST(AnimatorTest, SpeedScalesTimeAndZeroHoldsThePose) {
    test::TestEngine engine(test::TestEngine::ResourceFiles{
        {"Animations/spin.json", R"({"default": "Spin", "states": {"Spin": {"length": 1,
                                     "position": [[0, 0, 0, 0], [1, 0, 2, 0]]}}})"}});
    GameObject* ball = GameObject::Create("ball");
    auto* animator = ball->AddComponent<Animator>();
    animator->controller = "spin";
    animator->speed = 2;
    engine.Frames(15);  // 0.25 s at double speed
    EXPECT_NEAR(ball->transform().localPosition().y, 1.0f, 0.05f);
    animator->speed = 0;
    engine.Frames(10);
    EXPECT_NEAR(ball->transform().localPosition().y, 1.0f, 0.05f);
}

TEST(ParticleSystemTest, BurstOnPlayFadesOutAndClears) {
    test::TestEngine engine(kLooks);
    GameObject* holder = GameObject::Create("burst");
    holder->transform().SetPosition({1, 2, 3});
    auto* particles = holder->AddComponent<ParticleSystem>();
    particles->effect = "burst";
    engine.Frames(1);
    // Played on creation with the default look; a named effect is read on the next play.
    EXPECT_EQ(particles->particles().size(), 16u);
    particles->Clear();
    particles->Play();
    ASSERT_EQ(particles->particles().size(), 20u);
    EXPECT_EQ(particles->particles()[0].position, glm::vec3(1, 2, 3));
    engine.Frames(6);
    EXPECT_LT(particles->particles()[0].color.a, 1.0f);
    engine.Frames(10);
    EXPECT_TRUE(particles->particles().empty());
    particles->Play();
    particles->Clear();
    EXPECT_TRUE(particles->particles().empty());
}

}  // namespace
}  // namespace cadence
