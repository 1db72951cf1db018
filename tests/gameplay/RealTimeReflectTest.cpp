/*
 * Checks that RealTimeReflect brings its own ReflectionProbe, moves it with the main camera each
 * frame, and switches it on and off along with itself.
 */
#include "gameplay/decorations/RealTimeReflect.h"

#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ReflectionProbe.h"
#include "platform/Transform.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(RealTimeReflectTest, KeepsItsProbeAtTheCamerasMirrorImageWhileEnabled) {
    test::TestEngine engine;
    GameObject* eye = GameObject::Create("camera");
    eye->AddComponent<Camera>();
    GameObject* mirror = GameObject::Create("mirror");
    auto* reflect = mirror->AddComponent<RealTimeReflect>();
    const auto* probe = mirror->GetComponent<ReflectionProbe>();
    ASSERT_NE(probe, nullptr) << "the probe comes with the component";
    for (const glm::vec3 at : {glm::vec3(0, 6.5f, -9), glm::vec3(1.5f, 6.0f, 40)}) {
        eye->transform().SetPosition(at);
        engine.Frames(1);
        // The mirror plane is y = 0, so only the height changes sign: a camera at (1.5, 6, 40)
        // puts the probe at (1.5, -6, 40) after one frame.
        EXPECT_EQ(probe->transform().position(), glm::vec3(at.x, -at.y, at.z));
    }
    reflect->SetEnabled(false);
    EXPECT_FALSE(probe->enabled()) << "no mirror image drawn for a disabled component";
    reflect->SetEnabled(true);
    EXPECT_TRUE(probe->enabled());
}

}  // namespace
}  // namespace cadence
