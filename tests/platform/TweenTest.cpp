/*
 * Runs tweens on a test engine in fixed 0.1 second frames and checks where they stand on the way,
 * at the end and after being stopped. The engine owns the Tweens, and advancing its frames is what
 * moves them. Each tween belongs to a target object or component, which Kill uses to find it and
 * whose destruction ends it. The last test checks the easing curves on their own.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Ease.h"
#include "platform/Fadable.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The smallest thing that can fade: a component, so it can be the target of a tween, and a
// Fadable, so its alpha can be set.
class Sprite : public Component, public Fadable {
public:
    float alpha() const override { return alpha_; }
    void SetAlpha(float a) override { alpha_ = a; }

private:
    float alpha_ = 1.0f;
};

class TweenTest : public ::testing::Test {
protected:
    // Create needs a running engine. engine_ is declared before object_, so it is already built
    // when this initialiser runs.
    TweenTest() : object_(GameObject::Create("ball")) {}
    Tweens& tweens() { return engine_->tweens(); }
    test::TestEngine engine_;
    GameObject* object_;
    int completions_ = 0;
};

TEST_F(TweenTest, MoveReachesItsEndExactlyAndCompletesOnce) {
    GameObject* parent = GameObject::Create("road");
    parent->transform().SetLocalPosition({100, 0, 0});
    ASSERT_TRUE(object_->SetParent(parent));
    // The goal is in world space although the object has a parent. It starts at the road's x of
    // 100, so halfway it is at x 50 and z 5.
    tweens().MoveTo(*object_, {0, 0, 10}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions_;
    });
    engine_.Frames(5, 0.1f);
    EXPECT_NEAR(object_->transform().position().z, 5.0f, 1e-4);
    EXPECT_NEAR(object_->transform().position().x, 50.0f, 1e-3);
    engine_.Frames(10, 0.1f);
    // Compared exactly: 1.5 seconds have passed for a tween of 1 second, and the end must be
    // neither overshot nor nearly reached.
    EXPECT_EQ(object_->transform().position(), glm::vec3(0, 0, 10));
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, DelayRelativeMovesAndTimeScale) {
    object_->transform().SetLocalPosition({1, 1, 1});
    tweens()
        .MoveBy(*object_, {0, 2, 0}, 0.4f, Tweens::Space::Local)
        .SetDelay(0.2f)
        .SetEase(Ease::Linear);
    // These two frames use up the 0.2 second delay, and the frozen ones below add nothing to it.
    engine_.Frames(2, 0.1f);
    EXPECT_EQ(object_->transform().localPosition(), glm::vec3(1, 1, 1));  // still delayed
    Time::SetTimeScale(0.0f);
    engine_.Frames(10, 0.1f);
    EXPECT_EQ(object_->transform().localPosition(), glm::vec3(1, 1, 1));  // frozen
    Time::SetTimeScale(1.0f);
    // Half of the 0.4 seconds gives y = 1 + 2 * 0.5 = 2, and the other half ends at 3.
    engine_.Frames(2, 0.1f);
    EXPECT_NEAR(object_->transform().localPosition().y, 2.0f, 1e-4);
    engine_.Frames(2, 0.1f);
    EXPECT_EQ(object_->transform().localPosition(), glm::vec3(1, 3, 1));
}

TEST_F(TweenTest, KillStopsOrCompletesAndDeadTargetsStop) {
    auto* sprite = object_->AddComponent<Sprite>();
    tweens().FadeTo(*sprite, *sprite, 0.0f, 1.0f).OnComplete([&] { ++completions_; });
    tweens().ScaleTo(*object_, glm::vec3(3), 1.0f).OnComplete([&] { ++completions_; });
    engine_.Frames(2, 0.1f);
    // Ends only the fade. The scale tween targets the object, so it is still there for the next
    // Kill.
    tweens().Kill(sprite);  // stops where it is, no callback
    const float alphaAtKill = sprite->alpha();
    EXPECT_GT(alphaAtKill, 0.0f);
    EXPECT_LT(alphaAtKill, 1.0f);
    tweens().Kill(object_, true);  // jumps to the end, with callback
    EXPECT_EQ(object_->transform().localScale(), glm::vec3(3));
    EXPECT_EQ(completions_, 1);
    engine_.Frames(20, 0.1f);
    EXPECT_EQ(sprite->alpha(), alphaAtKill);
    EXPECT_EQ(completions_, 1);

    float counted = 0;
    tweens().Count(object_, 0, 500, 1.0f, [&](float v) { counted = v; }).OnComplete([&] {
        ++completions_;
    });
    engine_.Frames(3, 0.1f);
    // The target goes after 0.3 of 1 second. The count must stop short of 500 and never call its
    // completion.
    GameObject::Destroy(object_);
    engine_.Frames(20, 0.1f);
    EXPECT_LT(counted, 500.0f);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    for (Ease e : {Ease::Default, Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
                   Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InSine, Ease::OutSine,
                   Ease::InOutSine, Ease::OutBack}) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-6) << int(e);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6) << int(e);
    }
    // 0.5 squared is 0.25, and 1 - 0.5 cubed is 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
}

}  // namespace
}  // namespace cadence
