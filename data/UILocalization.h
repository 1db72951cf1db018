#pragma once

#include <string>
#include <string_view>

#include "data/LanguagesManager.h"

namespace cadence {

// Every text the player reads, by key, in the current language.
class UILocalization {
public:
    static std::string Name(std::string_view key) { return LanguagesManager::Instance().Name(key); }
    template <class First, class... Rest>
    static std::string Name(std::string_view key, const First& first, const Rest&... rest) {
        return LanguagesManager::Instance().Name(key, first, rest...);
    }
};

}  // namespace cadence
