#include <gtest/gtest.h>

#include "data/ActorDataManager.h"
#include "data/DataManager.h"
#include "gameplay/ball/InputManager.h"
#include "gameplay/ball/Player.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

constexpr float kDt = 1.0f / 60;

// A level whose tiles lie far ahead, so the ball only does what a test asks of it.
class BallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            world_.BuildLevel(1, std::vector<test::Note>{{256, 60000, 0, 2}, {256, 61000, 0, 2}}));
        world_.Start();
    }
    Player& ball() { return *PlayerMgr::Instance()->player.Get(); }
    Transform& carrier() { return PlayerMgr::Instance()->parent->transform(); }
    void PutCarrier(float x, float z = 0) { carrier().SetPosition({x, 0.0f, z}); }

    test::GameplayWorld world_;
};

TEST_F(BallTest, JumpPlanAndLanding) {
    PutCarrier(0, 35);
    int landings = 0;
    ball().Jump(0.5f, 35, [&] { ++landings; });
    EXPECT_FLOAT_EQ(ball().targetPosZ, 40.0f);
    EXPECT_NEAR(ball().mTempGravity, -45.4545f, 1e-3);
    EXPECT_NEAR(ball().mJumpSpeed, 11.3636f, 1e-3);
    int frames = 0;
    while (landings == 0 && frames < 100) {
        world_.Frames(1);
        ++frames;
    }
    // 0.45 s of a 0.5 s jump, or the carrier at z 40, whichever comes first.
    EXPECT_EQ(frames, 27);
    EXPECT_FALSE(ball().mIsJump);
    EXPECT_FLOAT_EQ(ball().transform().localPosition().y, 0.0f);

    // Passing the landing z ends a jump early.
    PutCarrier(0, 40);
    ball().Jump(0.5f, 35, [&] { ++landings; });
    world_.Frames(1);
    EXPECT_EQ(landings, 2);
}

TEST_F(BallTest, JumpHeightsFollowTheJumpTime) {
    for (const auto& [time, peak] : {std::pair{0.3f, 0.721f}, {0.5f, 1.420f}, {1.0f, 2.404f}}) {
        SCOPED_TRACE(time);
        PutCarrier(0, 0);
        bool landed = false;
        ball().Jump(time, 0, [&] { landed = true; });
        float highest = 0;
        while (!landed) {
            world_.Frames(1);
            highest = std::max(highest, ball().transform().localPosition().y);
        }
        EXPECT_NEAR(highest, peak, 0.01f);
    }
}

TEST_F(BallTest, DragStaysWithinTheRoad) {
    InputManager& input = *InputManager::Instance();
    struct Case {
        float from;
        float offset;
        float to;
    };
    // A full screen width moves DragMoveSpeed (7) units.
    for (const Case c : {Case{0.0f, 0.1f, 0.7f},
                         {1.7f, 0.1f, 1.7f},
                         {1.5f, 0.5f, 1.7f},
                         {-1.5f, -0.5f, -1.7f},
                         {0.5f, -0.1f, -0.2f}}) {
        PutCarrier(c.from);
        input.dragHandler(c.offset);
        EXPECT_NEAR(carrier().position().x, c.to, 1e-5) << c.from << " " << c.offset;
    }
}

TEST_F(BallTest, FingerMovementBecomesDrag) {
    PutCarrier(0);
    const float width = static_cast<float>(Input::screenWidth());
    // Fed in the input stage, as a back end does, so that edges survive into the frame.
    struct Finger {
        int touches = 0;
        float x = 0;
        bool held = false;
    };
    auto state = std::make_shared<Finger>();
    world_.engine().AddStageHook(FrameStage::Input, [weak = std::weak_ptr(state)](float) {
        if (auto f = weak.lock()) {
            Input::SetTouchCount(f->touches);
            Input::SetPointer({f->x, 500.0f}, f->held);
        }
    });
    auto finger = [&](int touches, float x, bool held) {
        *state = {touches, x, held};
        world_.Frames(1);
        return carrier().position().x;
    };
    EXPECT_FLOAT_EQ(finger(1, 500, true), 0.0f);  // touch-down: only the reference point
    EXPECT_NEAR(finger(1, 500 + width / 70, true), 0.1f, 1e-4);
    // Two fingers: no movement, and the reference point stays where it was.
    EXPECT_NEAR(finger(2, 900, true), 0.1f, 1e-4);
    EXPECT_NEAR(finger(1, 500 + 2 * width / 70, true), 0.2f, 1e-4);
    // Lifting keeps the reference; a new touch-down replaces it without a jump.
    EXPECT_NEAR(finger(0, 500 + 2 * width / 70, false), 0.2f, 1e-4);
    EXPECT_NEAR(finger(1, 100, true), 0.2f, 1e-4);
    EXPECT_NEAR(finger(1, 100 + width / 70, true), 0.3f, 1e-4);
    // A pause forgets the reference; the first held frame after it measures nothing.
    GameMgr::Instance()->GamePause();
    EXPECT_NEAR(finger(1, 800, true), 0.3f, 1e-4);
    EXPECT_EQ(InputManager::Instance()->lastPosition, glm::vec3(0.0f));
    GameMgr::Instance()->GameUnPause();
    EXPECT_NEAR(finger(1, 700, true), 0.3f, 1e-4);
    EXPECT_NEAR(finger(1, 700 - width / 70, true), 0.2f, 1e-4);
    // "InputIsEnable" false turns the finger off.
    MessageBus::Current().Send("InputIsEnable", false);
    EXPECT_NEAR(finger(1, 100, true), 0.2f, 1e-4);
    MessageBus::Current().Send("InputIsEnable", true);
    EXPECT_NEAR(finger(1, 100, true), 0.2f, 1e-4);
    state.reset();
    Input::Reset();
}

// Holding a steering key moves the ball as a finger dragging KeyboardRate() screen widths a
// second would; left and right are mirror images, and a held finger wins over the keys.
TEST_F(BallTest, SteeringKeysMoveLikeAFinger) {
    const float dt = 1.0f / 60;
    const float perFrame = InputManager::KeyboardRate() * dt;
    // The drag handler's own scale: a full screen width of finger movement is 7 units.
    const float units = 7.0f * perFrame;
    for (const float axis : {1.0f, -1.0f}) {
        PutCarrier(0);
        Input::SetSteerAxis(axis);
        world_.Frames(3, dt);
        EXPECT_NEAR(carrier().position().x, 3 * axis * units, 1e-4) << axis;
    }
    PutCarrier(0);
    Input::SetSteerAxis(1);
    Input::SetPointer({100.0f, 100.0f}, true);
    world_.Frames(2, dt);
    EXPECT_FLOAT_EQ(carrier().position().x, 0.0f);
    Input::Reset();
}

TEST_F(BallTest, DeathOnATileDropsTheBallAndReviveLiftsIt) {
    PutCarrier(0.5f, 20);
    ball().Die(EType::RoadCube);
    world_.Frames(30);
    EXPECT_LT(ball().transform().position().y, -1.0f);
    world_.Frames(31);
    EXPECT_FLOAT_EQ(ball().transform().position().y, -30.0f);
    EXPECT_FLOAT_EQ(ball().transform().position().x, 0.5f);

    ball().Die(EType::None);  // elsewhere (a barrier): no drop
    const float z = carrier().position().z;
    ball().Revive();
    EXPECT_FLOAT_EQ(ball().transform().localPosition().y, 0.0f);
    EXPECT_EQ(carrier().position(), glm::vec3(0.0f, 0.0f, z));  // centred, in place
    EXPECT_TRUE(ball().gameObject().activeSelf());
}

// A swap parks the old ball in the pool and puts the new one on the carrier; a ball taken
// back from the pool comes back on layer 0 throughout and at its rest height.
TEST_F(BallTest, SwappingBallsReusesPooledOnes) {
    ActorDataManager& balls = ActorDataManager::Instance();
    ASSERT_GE(balls.GetAllCount(), 2);
    const ActorData* current = balls.GetItem(DataManager::SelectActor());
    ASSERT_NE(current, nullptr);
    const ActorData* other = &balls.GetItemIndex(current == &balls.GetItemIndex(0) ? 1 : 0);
    PlayerMgr& players = *PlayerMgr::Instance();
    GameObject& old = ball().gameObject();
    ASSERT_GT(old.childCount(), 0u);
    old.transform().SetLocalPosition({0.0f, -30.0f, 0.0f});  // as after a fall
    old.child(0)->SetLayer(5);
    carrier().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});

    players.ChangeModel(other);
    EXPECT_FALSE(old.activeSelf());
    EXPECT_NE(&ball().gameObject(), &old);
    EXPECT_EQ(ball().mParent.Get(), players.parent.Get());
    EXPECT_EQ(ball().gameObject().parent(), players.parent.Get());
    EXPECT_NEAR(glm::length(carrier().localEulerAngles()), 0.0f, 1e-4);

    players.ChangeModel(current);
    Player& back = ball();
    EXPECT_EQ(&back.gameObject(), &old);  // the pooled instance
    EXPECT_EQ(back.gameObject().child(0)->layer(), 0);
    EXPECT_EQ(back.transform().localPosition(), glm::vec3(0.0f, back.InitY, 0.0f));
    EXPECT_EQ(back.mParent.Get(), players.parent.Get());
}

TEST_F(BallTest, CarrierRollsAtTheRoadSpeedWhilePlaying) {
    PutCarrier(0, 0);
    world_.Frames(60);
    EXPECT_NEAR(carrier().position().z, 10.0f, 1e-3);
    GameMgr::Instance()->GamePause();
    const float clock = RoadMgr::Instance()->GameTime;
    world_.Frames(60);
    EXPECT_NEAR(carrier().position().z, 10.0f, 1e-3);
    EXPECT_FLOAT_EQ(RoadMgr::Instance()->GameTime, clock);
}

}  // namespace
}  // namespace cadence
