/*
 * Walks one list of nodes with two indices: one spawns items ahead of the clock, the other judges
 * them as their time comes. UpdateItem moves each index by at most one per call, so a backlog
 * clears over several frames. Load only sets the counters; the opening items are created by
 * ChangeModel.
 */
#include "gameplay/level/GameItemLoad.h"

#include <algorithm>

#include "gameplay/items/IObjItem.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {
namespace {

constexpr float kSpawnAhead = 3.0f;

}  // namespace

void GameItemLoad::Load(RoundContext& context, NoteList list, int initCount, int recycleCount) {
    round = &context;
    MusicNoteDatas = std::move(list);
    CurrentRoadIndex = 0;
    CurrentLoadRoadIndex = 0;
    RecycleCount = recycleCount;
    Count = static_cast<int>(MusicNoteDatas.size());
    // With 40 nodes and an initCount of 10 both become 9; an empty list gives -1, and ChangeModel
    // then creates nothing.
    mRoadIndex = mRoadInitIndex = std::min(Count, initCount) - 1;
}

void GameItemLoad::ChangeModel() {
    for (int i = 0; i <= mRoadIndex; ++i)
        round->objects().CreateItem(*MusicNoteDatas[static_cast<std::size_t>(i)], true);
}

void GameItemLoad::UpdateItem(float /*deltaTime*/) {
    if (Count < CurrentRoadIndex + 1) return;
    data = MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex)];
    endTime = data->StartTime;
    const float now = round->gameTime();
    if (CurrentLoadRoadIndex < Count) {
        MusicNoteData& next = *MusicNoteDatas[static_cast<std::size_t>(CurrentLoadRoadIndex)];
        // A node at 10 s comes up once the clock is past 7 s.
        if (now > next.StartTime - kSpawnAhead) {
            // Nodes up to mRoadInitIndex belong to the opening window, so the index passes them
            // without creating them twice.
            if (CurrentLoadRoadIndex > mRoadInitIndex) round->objects().CreateItem(next, false);
            ++CurrentLoadRoadIndex;
        }
    }
    if (now >= endTime) NextRoad();
}

void GameItemLoad::NextRoad() {
    if (Count < CurrentRoadIndex + 1) return;
    LevelObjects& shown = round->objects();
    if (IObjItem* item = shown.Item(*MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex)]))
        item->PublicHit();
    // With a RecycleCount of 5, judging node 7 returns node 2; the second test keeps the index
    // from going below zero.
    if (CurrentRoadIndex > 1 && CurrentRoadIndex - RecycleCount >= 0) {
        shown.RecycleItem(
            *MusicNoteDatas[static_cast<std::size_t>(CurrentRoadIndex - RecycleCount)]);
    }
    ++CurrentRoadIndex;
    if (mRoadIndex + 1 < Count) ++mRoadIndex;
}

// Hides items without recycling them, so NextRoad can still return them in order. With
// CurrentRoadIndex at 10 the scan starts at node 6, and at 20 s it hides nodes that start before
// 21 s.
void GameItemLoad::Revive() {
    const float now = round->gameTime();
    const int first = std::max(0, CurrentRoadIndex - 4);
    const int last = std::min(Count, CurrentLoadRoadIndex);
    for (int i = first; i < last; ++i) {
        const MusicNoteData& node = *MusicNoteDatas[static_cast<std::size_t>(i)];
        IObjItem* item = round->objects().Item(node);
        if (now > node.StartTime - 1.0f && item && item->gameObject().activeSelf())
            item->gameObject().SetActive(false);
    }
}

}  // namespace cadence
