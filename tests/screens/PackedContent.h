#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "screens/ResultScreenComponents.h"
#include "screens/ScreenComponents.h"
#include "screens/core/UIMgr.h"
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

// The screen manager on its canvases as the start scene sets them up: laid out for a
// 1080x1920 phone.
inline UIMgr* ScreenManagerOnCanvases() {
    GameObject* manager = GameObject::Create("UIMgr");
    for (std::string_view name : UIMgr::kCanvasNames) {
        GameObject* canvas = GameObject::Create(std::string(name), manager);
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
    }
    return manager->AddComponent<UIMgr>();
}

}  // namespace cadence::test
