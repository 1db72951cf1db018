/*
 * Keeps the game clock and moves the road along with it. Load builds one cursor for long roads and
 * one for tiles, then puts the ball's carrier at the start; RoadUpdate adds each frame's time,
 * advances both cursors and announces star moments. While the guide runs the clock is negative,
 * and its crossing of 0 hands over to the song. Revive works from the tile cursor's current
 * position, so it relies on the cursors staying where the death left them.
 */
#include "gameplay/road/RoadMgr.h"

#include "data/DataManager.h"
#include "data/SongData.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/road/LeftRightMove.h"
#include "gameplay/road/ObjRoadLength.h"
#include "gameplay/round/RoundContext.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/Analytics.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"

namespace cadence {

Routine RoadMgr::Load() {
    GameDebug::Log(gameObject().name() + " Init Start");
    IScene::SceneParam& param = round->level();
    const SongData* song = round->song();
    param.MoveSpeed = song && song->Speed != 0 ? song->Speed : 10;
    GameTime = 0;
    PlayerMgr& players = *PlayerMgr::Instance();
    const Player* ball = players.player.Get();
    RoadY = ball ? ball->transform().position().y : 0.0f;

    // New cursors for each load, so no position carries over from an earlier level. Long roads
    // come first because the carrier is placed on the first of them below.
    roadLength = std::make_shared<GameObjLoad>();
    roadLength->Load(*round, param.RoadLengthNoteDatas, 2, 2);
    ObjRoadLength::isChangeColor = false;
    roadLoad = std::make_shared<GameObjLoad>();
    roadLoad->eType = EType::RoadCube;
    roadLoad->Load(*round, param.RoadLoadNoteDatas, 5, 2);
    roadLoad->CurrentRoadIndex = 0;
    ChangeModel(-1);

    const float lastNode =
        param.musicNoteDatas.empty() ? 0.0f : param.musicNoteDatas.back()->StartTime;
    starIndex = 1;
    // A last note at 90 s puts the star moments at 30, 60 and 90 s.
    delaStarTime = lastNode / 3;
    if (GameObject* carrier = players.parent.Get()) {
        const MusicNoteData* startRoad = roadLength->GetData(0);
        const IObjRoad* road = startRoad ? round->objects().Road(*startRoad) : nullptr;
        glm::vec3 p = road ? road->transform().position() : glm::vec3(0.0f, RoadY, 0.0f);
        // The guide section lies before the level.
        if (DataManager::NewHand() == 0) p.z = kGuideStartZ;
        carrier->transform().SetPosition(p);
    }
    LastNodeTime = lastNode;
    GameDebug::Log(gameObject().name() + " Init End");
    co_return;
}

void RoadMgr::RoadUpdate(float deltaTime) {
    // GameMgr starts the guide clock at kGuideStartTime, so reaching 0 means the guide has ended.
    // Clock and carrier are set to exactly 0 to drop the overshoot of the last frame.
    if (DataManager::NewHand() == 0 && GameTime >= 0) {
        GameTime = 0;
        Analytics::Track("nu_guide_over");
        if (GameObject* carrier = PlayerMgr::Instance()->parent.Get()) {
            glm::vec3 p = carrier->transform().position();
            p.z = 0;
            carrier->transform().SetPosition(p);
        }
        // Must precede StartGame, whose start sequence reads this flag and would otherwise run the
        // guide again instead of the song.
        DataManager::SetNewHand(1);
        round->StartGame();
    }
    GameTime += deltaTime;
    roadLoad->UpdateForRoad(deltaTime);
    roadLength->UpdateForRoad(deltaTime);
    // At most one star per call; if a long frame passes two moments, the second follows on the
    // next call.
    if (GameTime >= delaStarTime * static_cast<float>(starIndex)) {
        if (SceneObjMgr* scene = SceneObjMgr::Instance()) scene->PlayStarAni(nullptr);
        ++starIndex;
    }
}

void RoadMgr::Revive(const MusicNoteData& /*dieData*/) {
    const MusicNoteData* nextLong = roadLength->GetCurrent();
    for (int i = roadLoad->CurrentRoadIndex; i <= roadLoad->CurrentRoadIndex + 3; ++i) {
        const MusicNoteData* node = roadLoad->GetData(i);
        if (!node) continue;
        // With the next long road starting at 12 s, a tile at 11 s is centred and one at 12 s
        // stays put. Without a next long road there is no such limit.
        if (nextLong && node->StartTime >= nextLong->RealStartTime) continue;
        IObjRoad* tile = round->objects().Road(*node);
        if (!tile) continue;
        // The slider is switched off before the move, or it would carry the tile away from the
        // centre again.
        if (auto* slider = tile->gameObject().GetComponent<LeftRightMove>())
            slider->SetEnabled(false);
        glm::vec3 p = tile->transform().position();
        p.x = 0;
        tile->transform().SetPosition(p);
    }
}

void RoadMgr::ChangeModel(int blockid) {
    roadLoad->ChangeModel(blockid);
    roadLength->ChangeModel(blockid);
}

float RoadMgr::GetGameProgress() const {
    // A level whose last note lies at 0 s has no length to measure progress against.
    return LastNodeTime > 0 ? GameTime / LastNodeTime : 0.0f;
}

}  // namespace cadence
