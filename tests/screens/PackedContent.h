#pragma once

#include <cstdlib>
#include <filesystem>

#include "screens/ResultScreenComponents.h"
#include "screens/ScreenComponents.h"
#include "screens/localization/LocalizationComponents.h"

namespace cadence::test {

// The build's packed content, where the screens' layouts and the shipped tables are.
inline std::filesystem::path PackedContent() {
    const char* dir = std::getenv("CADENCE_CONTENT_DIR");
    return dir ? dir : "content";
}

// The component types the screens' layouts name.
inline void RegisterResultScreenTypes() {
    RegisterScreenComponents();
    RegisterLocalizationComponents();
    RegisterResultScreenComponents();
}

}  // namespace cadence::test
