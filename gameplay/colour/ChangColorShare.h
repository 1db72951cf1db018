#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "gameplay/colour/IColor.h"
#include "platform/Object.h"

namespace cadence {

class MeshRenderer;

// Sets the theme colour on a shared material at once: every object using it changes.
class ChangColorShare : public IColor {
public:
    Handle<GameObject> renderer;  // the object whose renderer to use (set in the scene)
    int matIndex = 0;
    std::vector<glm::vec4> colors;

    void OnInit() override;
    void Change(bool fromMessage) override;
};

}  // namespace cadence
