#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gameplay/chart/MusicNoteData.h"

namespace cadence {

// The lists a level is streamed from, as a chart's rows sort into them.
struct LevelNodes {
    NoteList RoadLoadNoteDatas;    // tiles in road order
    NoteList RoadLengthNoteDatas;  // long roads in road order, the start node first
    NoteList ItemNoteDatas;        // items in chart order
    NoteList BarrierNoteDatas;     // barriers in chart order
    int RoadLastIndex = 0;         // Index of the last long road
    int SlotCount = 0;             // nodes made, copies included (their Slot is below it)
};

// The chart-to-level rules: which row becomes a tile, a long road, an item or a barrier,
// where each long road runs, which tiles sit side by side and how long every jump lasts.
class LevelBuilder {
public:
    // A group of the road: the long road that opens it and the short tiles after it.
    struct RoadTypeControl {
        std::shared_ptr<MusicNoteData> LengthMusicNoteData;
        NoteList musicNotes;
    };

    // Chart text to nodes: parses, classifies into `level` and derives long-road spans, side
    // tiles and jump times. `name` labels the messages. Returns every node (the start node,
    // then the rows in chart order); none when nothing could be parsed.
    static std::optional<NoteList> BuildNodes(std::string_view text, std::string_view name,
                                              LevelNodes& level);
    // Gives each group's long road its span.
    static void ControlRoadNode(std::vector<RoadTypeControl>& groups, const NoteList& nodes);
};

}  // namespace cadence
