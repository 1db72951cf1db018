/*
 * Checks the colour bands of the frame-rate counter and the label it draws after a run of equal
 * frames.
 */
#include <gtest/gtest.h>

#include "app/FPS.h"
#include "platform/GameObject.h"
#include "platform/text/Text.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(FPSTest, ColourFollowsTheRate) {
    // The band edges belong to the lower band: exactly 50 is already yellow and exactly 40 already
    // red.
    const struct {
        float fps;
        glm::vec4 color;
    } cases[] = {{60.0f, {0, 1, 0, 1}},          {50.5f, {0, 1, 0, 1}},
                 {50.0f, {1, 0.92f, 0.016f, 1}}, {40.5f, {1, 0.92f, 0.016f, 1}},
                 {40.0f, {1, 0, 0, 1}},          {0.0f, {1, 0, 0, 1}}};
    for (const auto& c : cases)
        EXPECT_EQ(FPS::ColorFor(c.fps), c.color) << c.fps;
}

TEST(FPSTest, BoxShowsTheMeasuredRate) {
    test::TestEngine engine;
    FPS* fps = GameObject::Create("Counter")->AddComponent<FPS>();
    fps->ShowBox();
    // Every frame lasts 1/30 s, about 2 s in total, so the measured rate has to be 30.00.
    engine.Frames(61, 1.0f / 30.0f);
    const GameObject* label = GameObject::Find("Counter/FPSCanvas/FPS");
    ASSERT_NE(label, nullptr);
    const Text* text = label->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "FPS:30.00");
    EXPECT_EQ(text->color, FPS::ColorFor(30.0f));
}

}  // namespace
}  // namespace cadence
