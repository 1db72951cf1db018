#include "gameplay/level/GameObjLoad.h"

#include <algorithm>

#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/road/RoadMgr.h"
#include "platform/GameObject.h"

namespace cadence {

void GameObjLoad::Load(NoteList list, int initCount, int recycleCount) {
    MusicNoteDatas = std::move(list);
    CurrentRoadIndex = 1;
    RecycleCount = recycleCount;
    RoadCount = static_cast<int>(MusicNoteDatas.size());
    mRoadIndex = RoadCount - 1 < initCount ? RoadCount - 1 : initCount - 1;
}

MusicNoteData* GameObjLoad::GetData(int i) const {
    if (i < 0 || i >= RoadCount) return nullptr;
    return MusicNoteDatas[static_cast<std::size_t>(i)].get();
}

void GameObjLoad::ChangeModel(int blockid) {
    for (int i = 0; i <= mRoadIndex; ++i)
        MusicNoteDatas[static_cast<std::size_t>(i)]->CreatRoad(true, blockid, false);
}

void GameObjLoad::UpdateForRoad(float deltaTime) {
    if (RoadCount < CurrentRoadIndex + 1) return;
    data = MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex)];
    endTime = data->StartTime;
    Player* ball = PlayerMgr::Instance()->player.Get();
    const float now = RoadMgr::Instance()->GameTime;
    if (now < endTime || (ball && ball->mIsJump)) return;
    if (eType == EType::RoadCube && ball) {
        MusicNoteData* takeOff = data.get();
        IObjRoad* tile = takeOff->roadObj.Get();
        if (tile) tile->JumpStart();
        const float z =
            tile ? tile->transform().position().z
                 : takeOff->StartTime * static_cast<float>(SceneGame::Instance()->mParam.MoveSpeed);
        const std::weak_ptr<GameObjLoad> self = weak_from_this();
        ball->Jump(takeOff->JumpTime, z, [self, takeOff] {
            if (auto cursor = self.lock()) cursor->Land(takeOff);
        });
        // The jump began at the tile's time, somewhere inside this frame (or at its start when
        // the ball was still in the air then), and the ball's update counts the whole frame:
        // so the landing comes at its own time whatever the frame rate.
        ball->mPassedTime = std::min(0.0f, now - takeOff->StartTime - deltaTime);
    }
    NextRoad();
}

void GameObjLoad::Land(MusicNoteData* takeOff) {
    // The tile landed on is the one the cursor now waits for, even when a very short jump
    // ends in its take-off frame. Past the last tile there is none: the zero-length hop off
    // it is not a landing, while a jump from a long note's take-off lands on its long road.
    MusicNoteData* target = GetCurrent();
    if (target)
        data = MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex)];
    else if (takeOff->EndTime == 0)
        return;
    else
        target = takeOff;  // still `data`: the list is used up
    target->PreData = takeOff;
    if (IObjRoad* tile = target->roadObj.Get()) tile->JumpEnd();
}

void GameObjLoad::NextRoad() {
    if (RoadCount < CurrentRoadIndex + 1) return;
    if (CurrentRoadIndex > 1) {
        auto& old = MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex - RecycleCount)];
        if (IObjRoad* road = old->roadObj.Get()) road->Recycle();
        old->roadObj.Reset();
    }
    ++CurrentRoadIndex;
    if (mRoadIndex + 1 < RoadCount) {
        ++mRoadIndex;
        MusicNoteDatas[static_cast<std::size_t>(mRoadIndex)]->CreatRoad(false, -1, false);
    }
}

}  // namespace cadence
