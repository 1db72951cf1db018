#pragma once

#include <string>
#include <string_view>

namespace cadence {

// Texts of the tables made ready for a text widget.
class DisplayText {
public:
    // A song title: an Arabic one has its written "\n" pairs turned into line breaks;
    // others are shown as they are.
    static std::string SongTitle(std::string_view name);
};

}  // namespace cadence
