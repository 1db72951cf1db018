#include "screens/widgets/DisplayText.h"

#include "data/Global.h"

namespace cadence {

std::string DisplayText::SongTitle(std::string_view name) {
    if (!Global::IsArabic(name)) return std::string(name);
    // Arabic titles are written with literal "\n" pairs where they break; the text widget
    // shapes and orders them itself.
    std::string lines;
    lines.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 1 < name.size() && name[i + 1] == 'n') {
            lines += '\n';
            ++i;
        } else {
            lines += name[i];
        }
    }
    return lines;
}

}  // namespace cadence
