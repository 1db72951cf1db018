#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "gameplay/chart/EType.h"
#include "gameplay/level/IObjGame.h"
#include "gameplay/round/UpdateActionList.h"
#include "platform/Object.h"

namespace cadence {

class Animator;
class GameObject;
class Transform;

// The ball model: jump physics, and the per-frame update of play. The ball of PlayerMgr
// drives the round (clock, streaming, items, long-item hooks); a twin ball only jumps and
// rolls along with it.
class Player : public IObjGame {
public:
    Handle<GameObject> mParent;     // the carrier that moves along the road
    Handle<GameObject> mCameraPos;  // set in the template
    float mGravity = 25;
    float mTempGravity = 0;  // gravity of the current jump (negative)
    float mJumpSpeed = 0;
    bool mIsJump = false;
    float mPassedTime = 0;
    float mJumpTime = 0;
    float InitY = 0;       // rest height of the model (local)
    float targetPosZ = 0;  // carrier z at which the jump ends at the latest
    std::function<void()> mJumpEndAction;
    std::function<void()> EndRoadAction;  // run and cleared by the result screen
    Handle<GameObject> model;             // the normal look
    Handle<GameObject> cloneModel;        // the look of the split-off twin
    float deltaTime = 0;
    glm::vec3 localPos{0.0f};
    float playerY = 0;
    std::function<void()> DieFunc;
    std::function<void()> ReviveFunc;
    std::function<void(float)> JumpFuncf;
    UpdateActionList UpdateAction;

    // Animation runs from the start of the game on.
    void StartGame();
    // A jump of `jumpTime` from a tile at world z; `action` runs at the landing.
    void Jump(float jumpTime, float z, std::function<void()> action);
    // Death on a tile (the ball drops off the road) or elsewhere.
    void Die(EType eRoad);
    // Puts the ball back for a revive: on the death tile, or centred where it died.
    void Revive();
    // Hides the normal look and shows the twin look.
    void ShowCloneModelActive();
    // Render layer of an object and all its descendants.
    static void SetLayer(Transform& transform, int layer);

    // True for the ball that drives the round (the clock advances once per frame).
    bool DrivesRound() const;
    Animator* animator() const;

protected:
    void Init() override;
    void Update(float dt) override;
};

}  // namespace cadence
