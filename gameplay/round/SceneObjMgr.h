#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace cadence {

class AudioSource;
class GameObject;
class RoundContext;

// The game scene's own objects: the camera and the floor follow the ball, the end of the
// road appears when the last long road is shown, the guide section opens in a first game,
// and star moments go to the HUD.
class SceneObjMgr : public Component {
public:
    static SceneObjMgr* Instance() { return instance_; }

    Handle<GameObject> EndRoad;  // the end of the road ("EndRoad" when not set)
    float OffsetCameraZ = 0;     // the camera's offset from the ball
    float OffsetCameraX = 0;
    Handle<GameObject> MainCamera;
    Handle<GameObject> Plane;      // the floor ("plane" when not set)
    Handle<GameObject> newHandle;  // the guide section ("newHandle" when not set)
    Handle<AudioSource> NewhandaudioSource;
    bool isCenter = false;  // the camera stays on x = 0 (twin ball)
    glm::vec3 tempPos{0.0f};
    RoundContext* round = nullptr;  // the round of this scene (set when the ball loads)

    // Measures the camera's offset from the ball: when attached, and again by the ball's
    // loading once the ball stands in the level.
    void Init() override;
    // After `time` seconds: shows (or hides) the end road at `position`, its coins and box
    // laid out for the song's difficulty.
    void SetEndRoad(bool isActive, glm::vec3 position, float time);
    // A star moment: the HUD flies a star from `star` (null: the ball).
    void PlayStarAni(GameObject* star);

protected:
    void Start() override;
    void LateUpdate(float dt) override;
    void OnDestroy() override;

private:
    Routine ShowEndRoadLater(bool isActive, glm::vec3 position, float time);
    GameObject* SceneObject(Handle<GameObject>& field, const char* name);

    // A ball moves well under this along the road in a frame; further is a jump to another
    // place (the guide's start, a rewind), which the floor follows at once instead of easing.
    static constexpr float kBallJumpZ = 3.0f;

    static inline SceneObjMgr* instance_ = nullptr;
    std::optional<float> lastBallZ_;
};

}  // namespace cadence
