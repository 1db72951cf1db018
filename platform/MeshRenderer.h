#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"

namespace cadence {

// What an object looks like: a mesh and its materials by name, drawn by the render back end.
class MeshRenderer : public Component {
public:
    std::string mesh;
    std::vector<std::string> materials;
    bool castShadow = false;  // a soft shadow on what lies below

    std::size_t materialCount() const { return materials.size(); }
    // The shared material i (every renderer using it sees a change).
    std::shared_ptr<Material> sharedMaterial(std::size_t i) const;
    // This renderer's own copy of material i, made on first use.
    std::shared_ptr<Material> material(std::size_t i);

    // Whether there is anything to draw: a mesh ("none" is none) and a material.
    bool drawn() const { return !mesh.empty() && mesh != "none" && !materials.empty(); }
    // The material the renderer draws with: its own copy of the first when made, otherwise
    // the shared one. Only when drawn().
    const Material& drawnMaterial() const;

private:
    std::vector<std::shared_ptr<Material>> own_;
    mutable std::shared_ptr<Material> shared_;  // of materials[0], looked up once
};

}  // namespace cadence
