#pragma once

#include <string>
#include <vector>

#include "gameplay/chart/MusicNoteData.h"

namespace cadence::chartgen {

// Chart rows as table text: a caption line, the line of field names (every chart column of
// MusicNoteData, in its order) and one line per row, TAB-separated, LF line ends. Every
// number is written out; unused text cells stay empty.
class ChartWriter {
public:
    // Throws std::logic_error if MusicNoteData has a chart column this writer does not know,
    // so a new column cannot silently go missing from the charts.
    static std::string Write(const std::vector<MusicNoteData>& rows);
};

}  // namespace cadence::chartgen
