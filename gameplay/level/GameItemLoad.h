#pragma once

#include <memory>

#include "gameplay/chart/MusicNoteData.h"

namespace cadence {

class RoundContext;

// An item cursor: shows items 3 s ahead of the clock (at most one more per frame), judges
// each when the clock reaches it and recycles it five items later.
class GameItemLoad {
public:
    int Count = 0;
    int mRoadIndex = 0;            // furthest node counted as shown
    int mRoadInitIndex = 0;        // last node shown at loading
    int CurrentRoadIndex = 0;      // next node to judge
    int CurrentLoadRoadIndex = 0;  // next node to spawn
    int RecycleCount = 0;
    NoteList MusicNoteDatas;
    float endTime = 0;  // StartTime of the next node to judge
    std::shared_ptr<MusicNoteData> data;
    RoundContext* round = nullptr;

    void Load(RoundContext& context, NoteList list, int initCount, int recycleCount);
    void UpdateItem(float deltaTime);
    void NextRoad();
    // Clears the items and barriers from four behind the next one to judge to one second
    // ahead of the clock.
    void Revive();
    // Shows the nodes 0 ... mRoadIndex again.
    void ChangeModel();
};

}  // namespace cadence
