/*
 * Maps a language to its tag by using the enum value as an array index: 8 gives "ja", while 15 or
 * more gives an empty view.
 */
#include "screens/localization/LanguageTag.h"

#include <array>

namespace cadence {

std::string_view LanguageTag(LangEnum language) {
    static constexpr std::array<std::string_view, 15> kTags = {
        "en", "ar", "zh-Hans", "zh-Hant", "fr", "de", "id", "it",
        "ja", "ko", "pt",      "ru",      "es", "th", "vi"};
    const auto index = static_cast<std::size_t>(language);
    return index < kTags.size() ? kTags[index] : std::string_view{};
}

}  // namespace cadence
