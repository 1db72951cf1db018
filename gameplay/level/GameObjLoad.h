#pragma once

#include <memory>

#include "gameplay/chart/EType.h"
#include "gameplay/chart/MusicNoteData.h"

namespace cadence {

class RoundContext;

// A road cursor: keeps objects for a window of nodes around the ball and, for tiles, launches
// each jump when the clock reaches the tile and hands the landing to the tile judged.
class GameObjLoad : public std::enable_shared_from_this<GameObjLoad> {
public:
    int RoadCount = 0;
    int mRoadIndex = 0;                   // furthest node given an object
    int CurrentRoadIndex = 0;             // the node the clock waits for
    int RecycleCount = 0;                 // how far behind the current node objects are recycled
    EType eType = EType::None;            // RoadCube for the tile cursor
    float endTime = 0;                    // StartTime of the current node
    std::shared_ptr<MusicNoteData> data;  // the current node

    void Load(RoundContext& round, NoteList list, int initCount, int recycleCount);
    MusicNoteData* GetCurrent() const { return GetData(CurrentRoadIndex); }
    // Node i, or null beyond the list.
    MusicNoteData* GetData(int i) const;
    // Shows the window again with road record `blockid` (-1: the player's road).
    void ChangeModel(int blockid);
    void NextRoad();
    void UpdateForRoad(float deltaTime);

private:
    void Land(MusicNoteData* takeOff);

    NoteList MusicNoteDatas;
    RoundContext* round_ = nullptr;
};

}  // namespace cadence
