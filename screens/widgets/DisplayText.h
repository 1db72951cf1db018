#pragma once

#include <string_view>

namespace cadence {

class GameObject;
class Text;

// Texts of the tables put on text widgets.
class DisplayText {
public:
    // A song title or artist: an Arabic one has its written "\n" pairs turned into line
    // breaks; others are shown as they are. Written into the label's own text, so a row
    // coming into view allocates nothing.
    static void ShowSongTitle(Text* label, std::string_view name);
    static void ShowSongTitle(GameObject* label, std::string_view name);
};

}  // namespace cadence
