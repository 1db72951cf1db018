#include "gameplay/level/GameObjLoad.h"

#include "gameplay/ball/Player.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {

void GameObjLoad::Load(RoundContext& round, NoteList list, int initCount, int recycleCount) {
    round_ = &round;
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
        round_->objects().CreatRoad(*MusicNoteDatas[static_cast<std::size_t>(i)], true, blockid,
                                    false);
}

void GameObjLoad::UpdateForRoad(float /*deltaTime*/) {
    if (RoadCount < CurrentRoadIndex + 1) return;
    data = MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex)];
    endTime = data->StartTime;
    Player* ball = round_->ball();
    if (round_->gameTime() < endTime || (ball && ball->mIsJump)) return;
    if (eType == EType::RoadCube && ball) {
        MusicNoteData* takeOff = data.get();
        IObjRoad* tile = round_->objects().Road(*takeOff);
        if (tile) tile->JumpStart();
        const float z =
            tile ? tile->transform().position().z : takeOff->StartTime * round_->speed();
        const std::weak_ptr<GameObjLoad> self = weak_from_this();
        ball->Jump(takeOff->JumpTime, z, [self, takeOff] {
            if (auto cursor = self.lock()) cursor->Land(takeOff);
        });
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
    if (IObjRoad* tile = round_->objects().Road(*target)) tile->JumpEnd();
}

void GameObjLoad::NextRoad() {
    if (RoadCount < CurrentRoadIndex + 1) return;
    if (CurrentRoadIndex > 1) {
        round_->objects().RecycleRoad(
            *MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex - RecycleCount)]);
    }
    ++CurrentRoadIndex;
    if (mRoadIndex + 1 < RoadCount) {
        ++mRoadIndex;
        round_->objects().CreatRoad(*MusicNoteDatas[static_cast<std::size_t>(mRoadIndex)], false,
                                    -1, false);
    }
}

}  // namespace cadence
