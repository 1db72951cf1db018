#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/TableField.h"
#include "gameplay/chart/EType.h"

namespace cadence {

class MusicNoteData;

// Level nodes are shared: one node sits in several lists (every node, tiles, side tiles).
using NoteList = std::vector<std::shared_ptr<MusicNoteData>>;

// One note-chart row and, at run time, the node of a tile, long road, item or barrier.
// Times are in milliseconds as the chart gives them and in seconds after Init. Nodes know
// nothing of the scene: the gameplay shows them (gameplay/level/LevelObjects.h).
class MusicNoteData : public std::enable_shared_from_this<MusicNoteData> {
public:
    MusicNoteData() = default;  // not an aggregate: the table reader value-initialises rows

    int Line = 0;  // lateral position code; 256 is the road centre
    float StartTime = 0;
    float EndTime = 0;  // end of a long note; 0 for a note without one
    float Duration = 0;
    std::string Item;
    std::string Condition;
    std::string Action;
    int SoundEffects = 0;
    float Volume = 0;
    int IsHit = 0;  // kind code of the note
    std::string Gunbolt;
    EType eType = EType::None;
    int bossTargetNum = 0;
    float discolor = 0;
    int Event = 0;
    int Skin = 0;

    // Filled while the level is built.
    bool inited = false;
    int Index = 0;  // 1-based chart row; 0 for the start node
    int Count = 0;  // rows in the chart
    // The node's own number in its level, copies included (-1 outside a level): the
    // gameplay keeps the object showing the node under it.
    int Slot = -1;
    float RealEndTime = 0;    // long roads: where the road ends (s)
    float RealStartTime = 0;  // long roads: where the road begins (s)
    float JumpTime = 0;       // tiles: length of the jump that starts here (s)
    NoteList cubeList;        // side tiles: copies of the other road notes at this time
    // The tile the ball jumped from when it lands here. Nodes live as long as the level.
    MusicNoteData* PreData = nullptr;

    // Once only: clears the side tiles, takes the row number and turns times into seconds.
    void Init(int index);

    // World x of the node shown as a tile / as an item (0 is the road centre).
    float TileX() const;
    float ItemX() const;
    // A fresh tile node carrying this node's times, kind code, row and lane.
    std::shared_ptr<MusicNoteData> CopyAsTile() const;

    // The chart columns, by field name.
    static std::span<const TableField<MusicNoteData>> TableFields();
};

}  // namespace cadence
