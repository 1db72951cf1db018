#include "screens/widgets/DisplayText.h"

#include "data/Global.h"
#include "platform/GameObject.h"
#include "platform/text/Text.h"

namespace cadence {

void DisplayText::ShowSongTitle(GameObject* label, std::string_view name) {
    ShowSongTitle(label ? label->GetComponent<Text>() : nullptr, name);
}

void DisplayText::ShowSongTitle(Text* text, std::string_view name) {
    if (!text) return;
    if (!Global::IsArabic(name)) {
        text->text = name;
        return;
    }
    // Arabic titles are written with literal "\n" pairs where they break; the text widget
    // shapes and orders them itself.
    std::string& lines = text->text;
    lines.clear();
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 1 < name.size() && name[i + 1] == 'n') {
            lines += '\n';
            ++i;
        } else {
            lines += name[i];
        }
    }
}

}  // namespace cadence
