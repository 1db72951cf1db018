#include "gameplay/level/GameItemLoad.h"

#include <algorithm>

#include "gameplay/items/IObjItem.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameObject.h"

namespace cadence {
namespace {

constexpr float kSpawnAhead = 3.0f;

}  // namespace

void GameItemLoad::Load(NoteList list, int initCount, int recycleCount) {
    MusicNoteDatas = std::move(list);
    CurrentRoadIndex = 0;
    CurrentLoadRoadIndex = 0;
    RecycleCount = recycleCount;
    Count = static_cast<int>(MusicNoteDatas.size());
    mRoadIndex = mRoadInitIndex = std::min(Count, initCount) - 1;
}

void GameItemLoad::ChangeModel() {
    for (int i = 0; i <= mRoadIndex; ++i)
        MusicNoteDatas[static_cast<std::size_t>(i)]->CreateItem(true);
}

void GameItemLoad::UpdateItem(float /*deltaTime*/) {
    if (Count < CurrentRoadIndex + 1) return;
    const float now = RoadMgr::Instance()->GameTime;
    // Every node due in this frame is shown and judged in it, however many the frame
    // stepped over: none waits for a later frame and the ball's place then.
    while (CurrentLoadRoadIndex < Count) {
        MusicNoteData& next = *MusicNoteDatas[static_cast<std::size_t>(CurrentLoadRoadIndex)];
        if (now <= next.StartTime - kSpawnAhead) break;
        if (CurrentLoadRoadIndex > mRoadInitIndex) next.CreateItem(false);
        ++CurrentLoadRoadIndex;
    }
    // A barrier's death stops the round at once.
    while (Count >= CurrentRoadIndex + 1 && GameMgr::Instance()->IsGamePlaying()) {
        data = MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex)];
        endTime = data->StartTime;
        if (now < endTime) break;
        NextRoad();
    }
}

void GameItemLoad::NextRoad() {
    if (Count < CurrentRoadIndex + 1) return;
    if (IObjItem* item = MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex)]->itemObj.Get())
        item->PublicHit();
    if (CurrentRoadIndex > 1 && CurrentRoadIndex - RecycleCount >= 0) {
        auto& old = MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex - RecycleCount)];
        if (IObjItem* item = old->itemObj.Get()) item->Recycle();
        old->itemObj.Reset();
    }
    ++CurrentRoadIndex;
    if (mRoadIndex + 1 < Count) ++mRoadIndex;
}

void GameItemLoad::Revive() {
    const float now = RoadMgr::Instance()->GameTime;
    const int first = std::max(0, CurrentRoadIndex - 4);
    const int last = std::min(Count, CurrentLoadRoadIndex);
    for (int i = first; i < last; ++i) {
        const MusicNoteData& node = *MusicNoteDatas[static_cast<std::size_t>(i)];
        IObjItem* item = node.itemObj.Get();
        if (now > node.StartTime - 1.0f && item && item->gameObject().activeSelf())
            item->gameObject().SetActive(false);
    }
}

}  // namespace cadence
