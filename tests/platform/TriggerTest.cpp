#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Triggers.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

std::vector<std::string> g_contacts;

// Records "<listener object> enter/exit <other object>".
class ContactLog : public Component, public TriggerListener {
public:
    void OnTriggerEnter(GameObject& other) override {
        g_contacts.push_back(gameObject().name() + " enter " + other.name());
    }
    void OnTriggerExit(GameObject& other) override {
        g_contacts.push_back(gameObject().name() + " exit " + other.name());
    }
};

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        g_contacts.clear();
        ball_ = GameObject::Create("ball");
        ball_->AddComponent<TriggerBody>()->radius = 0.25f;
    }
    GameObject* Coin(const std::string& name, glm::vec3 at) {
        GameObject* coin = GameObject::Create(name);
        coin->transform().SetLocalPosition(at);
        auto* box = coin->AddComponent<TriggerVolume>();
        box->size = {0.5f, 0.5f, 0.5f};
        coin->AddComponent<ContactLog>();
        return coin;
    }
    void MoveBallTo(float z) {
        ball_->transform().SetLocalPosition({0, 0, z});
        engine_.Frames(1);
    }
    test::TestEngine engine_;
    GameObject* ball_;
};

TEST_F(TriggerTest, EnterOnceWhileTouchingThenExit) {
    Coin("coin", {0, 0, 2});
    Coin("wide", {3, 0, 2});  // beside the path: never touched
    for (float z : {0.0f, 1.5f, 1.9f, 2.1f, 2.5f, 3.0f})
        MoveBallTo(z);
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"coin enter ball", "coin exit ball"}));
}

TEST_F(TriggerTest, SpheresAndScaledBoxes) {
    GameObject* orb = GameObject::Create("orb");
    orb->transform().SetLocalPosition({0, 0, 5});
    auto* sphere = orb->AddComponent<TriggerVolume>();
    sphere->shape = TriggerVolume::Shape::Sphere;
    sphere->radius = 0.5f;
    orb->AddComponent<ContactLog>();
    GameObject* gate = Coin("gate", {0, 0, 10});
    gate->transform().SetLocalScale({1, 1, 4});  // 2 units deep now
    MoveBallTo(4.2f);  // 0.8 from the orb's centre: out of reach (0.5 + 0.25)
    MoveBallTo(4.3f);  // 0.7: inside
    MoveBallTo(9.2f);  // gate spans z 9..11
    EXPECT_EQ(g_contacts,
              (std::vector<std::string>{"orb enter ball", "orb exit ball", "gate enter ball"}));
}

TEST_F(TriggerTest, RecycledVolumesStopAndFreshOnesFire) {
    GameObject* coin = Coin("coin", {0, 0, 1});
    MoveBallTo(1.0f);
    coin->SetActive(false);  // back to the pool
    MoveBallTo(1.05f);
    coin->SetActive(true);  // spawned again where the ball is
    MoveBallTo(1.1f);
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"coin enter ball", "coin enter ball"}));
}

// A frame long enough to step over a thin volume still enters it (and leaves it the frame
// after); a placement farther than a frame's way touches only where the ball arrives.
TEST_F(TriggerTest, VolumesCrossedBetweenTwoFramesAreEntered) {
    Coin("coin", {0, 0, 2});  // 2 +- 0.25, reached within 0.25 more
    Coin("orb", {0, 0, 6})->GetComponent<TriggerVolume>()->shape = TriggerVolume::Shape::Sphere;
    Coin("beside", {1.2f, 0, 4});
    for (float z : {0.0f, 3.0f, 7.0f})
        MoveBallTo(z);
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"coin enter ball", "coin exit ball",
                                                    "orb enter ball", "orb exit ball"}));
    g_contacts.clear();
    Coin("far", {0, 0, 50});
    MoveBallTo(60.0f);  // placed: over 10 units in one frame
    EXPECT_TRUE(g_contacts.empty());
}

TEST_F(TriggerTest, OnlyVolumesNearTheBallAreTested) {
    for (int i = 0; i < 2000; ++i)
        Coin(std::string("c").append(std::to_string(i)), {0, 0, float(i)});
    MoveBallTo(1000.0f);
    EXPECT_LE(engine_->triggers().lastShapeTests(), 4u);
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"c1000 enter ball"}));
}

}  // namespace
}  // namespace cadence
