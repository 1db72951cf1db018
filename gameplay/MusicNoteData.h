#pragma once

#include <span>
#include <string>

#include "data/TableField.h"
#include "gameplay/EType.h"

namespace cadence {

// One note-chart row. Times are in milliseconds as the chart gives them.
class MusicNoteData {
public:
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

    // The chart columns, by field name.
    static std::span<const TableField<MusicNoteData>> TableFields();
};

}  // namespace cadence
