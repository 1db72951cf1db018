#pragma once

#include <string_view>

#include "data/LangEnum.h"

namespace cadence {

// The BCP 47 tag of a game language ("ja", "zh-Hant"), which tells the text renderer how to
// draw Han characters and how to shape; empty for `All`.
std::string_view LanguageTag(LangEnum language);

}  // namespace cadence
