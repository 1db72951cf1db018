/*
 * Keeps the camera and the floor with the ball and lays out the end of the road. Init measures the
 * camera's offset from the ball's carrier, and LateUpdate adds it to the carrier's position until
 * the ball dies. Start fills the handle of the end road, which SetEndRoad's routine later moves
 * into place. Both paths read the shared round pointer and do nothing while it is null.
 */
#include "gameplay/round/SceneObjMgr.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "data/SongData.h"
#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundContext.h"
#include "platform/Analytics.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"
#include "platform/World.h"

namespace cadence {
namespace {

// On easy songs, children 5 to 9 of "Coin" are hidden and 0 to 4 stay.
constexpr std::size_t kEndCoins = 10;
constexpr std::size_t kFirstOptionalCoin = 5;

}  // namespace

// Searches by name only while the handle is empty, so an object set beforehand wins and a found
// one is kept.
GameObject* SceneObjMgr::SceneObject(Handle<GameObject>& field, const char* name) {
    if (!field) field = gameObject().scene().Find(name);
    return field.Get();
}

void SceneObjMgr::Start() {
    // At start rather than creation: every object of the scene has been activated by then.
    instance_ = this;
    GameObject* guide = SceneObject(newHandle, "newHandle");
    if (guide) guide->SetActive(false);
    if (DataManager::NewHand() == 0) {
        Analytics::Track("nu_enter_ingame");
        if (guide) {
            guide->SetActive(true);
            NewhandaudioSource = guide->GetComponentInChildren<AudioSource>(true);
        }
    }
    // Besides hiding the object, this lookup fills the handle; ShowEndRoadLater does not search
    // for it.
    if (GameObject* end = SceneObject(EndRoad, "EndRoad")) end->SetActive(false);
    isCenter = false;
}

void SceneObjMgr::OnDestroy() {
    // Another instance may have taken the slot since, and must keep it.
    if (instance_ == this) instance_ = nullptr;
}

void SceneObjMgr::Init() {
    Camera* view = Camera::Main();
    GameObject* camera = view ? &view->gameObject() : nullptr;
    MainCamera = camera;
    // The ball sits at its carrier's x and z; only its height moves.
    const GameObject* ball = round && round->ball() ? round->carrier() : nullptr;
    if (camera && ball) {
        const glm::vec3 c = camera->transform().position();
        const glm::vec3 b = ball->transform().position();
        OffsetCameraZ = c.z - b.z;
        OffsetCameraX = c.x - b.x;
    }
    // Called only to fill the handle, since LateUpdate reads Plane without searching.
    SceneObject(Plane, "plane");
}

void SceneObjMgr::LateUpdate(float dt) {
    GameObject* camera = MainCamera.Get();
    if (!camera || !round || round->state() == EGameState::eGameDie) return;
    const GameObject* ball = round->ball() ? round->carrier() : nullptr;
    if (!ball) return;
    const glm::vec3 b = ball->transform().position();
    Transform& ct = camera->transform();
    glm::vec3 c = ct.position();
    // Along the road the camera keeps its exact distance; sideways it eases. At dt 0.1 it closes a
    // tenth of the gap, and the clamp keeps a long frame from overshooting.
    c.z = b.z + OffsetCameraZ;
    const float targetX = isCenter ? 0.0f : b.x + OffsetCameraX;
    const float t = std::clamp(dt, 0.0f, 1.0f);
    c.x += (targetX - c.x) * t;
    ct.SetPosition(c);
    if (GameObject* plane = Plane.Get()) {
        Transform& pt = plane->transform();
        tempPos = pt.position();
        const float target = b.z + OffsetCameraZ;
        // The first followed frame has no earlier z and also snaps. Later, a move from z 10 to 14
        // snaps, while 10 to 12 eases, covering a fifth of the gap at dt 0.1.
        const bool jumped = !lastBallZ_ || std::abs(b.z - *lastBallZ_) > kBallJumpZ;
        tempPos.z =
            jumped ? target : tempPos.z + (target - tempPos.z) * std::clamp(2 * dt, 0.0f, 1.0f);
        pt.SetPosition(tempPos);
    }
    // Not updated while the ball is dead, so a return to play far away counts as a jump.
    lastBallZ_ = b.z;
}

void SceneObjMgr::SetEndRoad(bool isActive, glm::vec3 position, float time) {
    RoutineRunner::Current().Start(ShowEndRoadLater(isActive, position, time), this);
}

Routine SceneObjMgr::ShowEndRoadLater(bool isActive, glm::vec3 position, float time) {
    co_await Seconds{time};
    // Checked after the wait, as either may have gone during it.
    GameObject* end = EndRoad.Get();
    if (!end || !round) co_return;
    end->SetActive(isActive);
    end->transform().SetPosition(position);
    GameObject* model = end->FindChild("model");
    if (!model) co_return;
    const float speed = round->speed();
    // Puts the model 2.5 seconds of travel beyond the end position: 20 units at speed 8.
    model->transform().SetLocalPosition({0.0f, 0.0f, 2.5f * speed});
    GameObject* box = model->FindChild("Box/GameOver");
    const SongData* song = round->song();
    // Without a song the difficulty is 0, which takes the easy layout below.
    const int difficulty = song ? song->DifficultyLevel : 0;
    if (difficulty != 0 && difficulty != 1) {
        if (box) box->transform().SetLocalPosition({0.0f, 0.0f, 35.0f});
        co_return;
    }
    // Easy songs end sooner, with half of the coins.
    if (GameObject* coins = model->FindChild("Coin"))
        for (std::size_t i = kFirstOptionalCoin; i < std::min(kEndCoins, coins->childCount()); ++i)
            coins->child(i)->SetActive(false);
    if (box) box->transform().SetLocalPosition({0.0f, 0.0f, 25.0f});
}

void SceneObjMgr::PlayStarAni(GameObject* star) {
    IGameScreens::Current().PlayStar(star);
}

}  // namespace cadence
