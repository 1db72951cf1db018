#include "platform/StretchBetween.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// A long road's strip spans its two caps, following them as game code moves them.
TEST(StretchBetweenTest, SpansFromOneEndToTheOtherAsTheyMove) {
    test::TestEngine engine;
    GameObject* road = GameObject::Create("road");
    GameObject* start = GameObject::Create("start", road);
    GameObject* end = GameObject::Create("end", road);
    GameObject* body = GameObject::Create("body", road);
    body->transform().SetLocalPosition({0.5f, -0.1f, 0});
    body->transform().SetLocalScale({3.4f, 0.2f, 1});
    auto* stretch = body->AddComponent<StretchBetween>();
    stretch->from = start;
    stretch->to = end;
    for (const float length : {10.0f, 171.0f, 0.0f}) {
        end->transform().SetLocalPosition({0, 0, length});
        start->transform().SetLocalPosition({0, 0, length > 100 ? -10.0f : 0.0f});
        engine.Frames(1);
        const float from = start->transform().localPosition().z;
        EXPECT_FLOAT_EQ(body->transform().localScale().z, length - from);
        EXPECT_FLOAT_EQ(body->transform().localPosition().z, 0.5f * (from + length));
        // Width, height and the other axes stay as the template set them.
        EXPECT_FLOAT_EQ(body->transform().localScale().x, 3.4f);
        EXPECT_FLOAT_EQ(body->transform().localPosition().y, -0.1f);
    }
}

}  // namespace
}  // namespace cadence
