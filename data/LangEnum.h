#pragma once

#include <optional>
#include <string_view>

namespace cadence {

// The languages the game is built for, in the order of the language table's columns.
enum class LangEnum {
    English = 0,
    Arabic = 1,
    ChineseSimplified = 2,
    ChineseTraditional = 3,
    French = 4,
    German = 5,
    Indonesian = 6,
    Italian = 7,
    Japanese = 8,
    Korean = 9,
    Portuguese = 10,
    Russian = 11,
    Spanish = 12,
    Thai = 13,
    Vietnamese = 14,
    All = 15,
};

// The language's name as the table header and the profile write it ("ChineseSimplified").
std::string_view ToString(LangEnum language);
// The language of that exact name; nullopt for anything else ("All" is no language).
std::optional<LangEnum> ParseLangEnum(std::string_view name);

}  // namespace cadence
