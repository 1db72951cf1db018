#pragma once

#include <string>

#include "platform/Component.h"

namespace cadence {

// Dresses a scenery segment in the selected scene outfit ("SelectScene"): the outfit row's
// template "Game/Scenery/<Model>" becomes a child of this object, or "Game/Scenery/<fallback>"
// when the outfit is unknown or its template is missing.
class SceneryOutfit : public Component {
public:
    std::string fallback = "Scene_Default";

    // The template name the selected outfit asks for.
    static std::string SelectedModel();

protected:
    void Init() override;
};

}  // namespace cadence
