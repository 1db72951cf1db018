#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "screens/ResultScreenComponents.h"
#include "screens/ScreenComponents.h"
#include "screens/core/UIMgr.h"
#include "screens/localization/LocalizationComponents.h"
#include "tests/support/TestSupport.h"

namespace cadence::test {

// The component types the screens' layouts name.
inline void RegisterResultScreenTypes() {
    RegisterScreenComponents();
    RegisterLocalizationComponents();
    RegisterResultScreenComponents();
}

// The screen manager on canvases as the start scene sets them up: laid out for a 1080x1920
// phone and scaled to the window.
inline UIMgr* ScreenManagerOfTheStartScene() {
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
