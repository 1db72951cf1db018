#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/colour/IColor.h"
#include "platform/Object.h"

namespace cadence {

class Material;
class MeshRenderer;

// Recolours one material of its renderer (its own copy), or an assigned shared material,
// with the theme's colour; a theme change during play fades over 0.3 s.
class ChangColor : public IColor {
public:
    Handle<GameObject> render;  // the object whose renderer to use; this one when not set
    int matIndex = 0;
    bool isSetShareMaterials = false;  // use `material` instead of the renderer's list
    std::string material;              // a shared material by name
    std::vector<glm::vec4> colors;     // the theme colours in use
    int index = 0;                     // last applied theme index

    void OnInit() override;
    void Change(bool fromMessage) override;

private:
    MeshRenderer* renderer() const;
    void Fade(std::shared_ptr<Material> target, const glm::vec4& to);
};

}  // namespace cadence
