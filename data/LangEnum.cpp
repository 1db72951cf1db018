/*
 * Converts between LangEnum and its names through one array indexed by the enumerator's value.
 */
#include "data/LangEnum.h"

#include <array>

namespace cadence {
namespace {

// The order must follow the enumerators: index 2 has to be "ChineseSimplified" because that
// enumerator is 2.
constexpr std::array<std::string_view, 16> kNames = {
    "English",  "Arabic", "ChineseSimplified", "ChineseTraditional",
    "French",   "German", "Indonesian",        "Italian",
    "Japanese", "Korean", "Portuguese",        "Russian",
    "Spanish",  "Thai",   "Vietnamese",        "All",
};

}  // namespace

// A value outside 0 to 15 makes at() throw std::out_of_range.
std::string_view ToString(LangEnum language) {
    return kNames.at(static_cast<std::size_t>(language));
}

std::optional<LangEnum> ParseLangEnum(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name && static_cast<LangEnum>(i) != LangEnum::All)
            return static_cast<LangEnum>(i);
    return std::nullopt;
}

}  // namespace cadence
