#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace cadence {

// The colour properties of a material ("_Color", "_EmissionColor", ...). Shared materials
// come from "Materials/<name>" ({"colors": {"_Color": [r, g, b, a]}}) and are the same object
// for every renderer that uses them; a renderer's own copy changes only that renderer.
class Material {
public:
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool HasProperty(std::string_view property) const;
    glm::vec4 GetColor(std::string_view property) const;
    // Sets an existing colour property; false when the material has none of that name.
    bool SetColor(std::string_view property, const glm::vec4& color);

    // The shared material of that name, loaded once. A missing file gives an empty material
    // (after an error) so renderers keep working.
    static std::shared_ptr<Material> Shared(const std::string& name);
    // Forgets the loaded shared materials (a new content folder).
    static void ClearShared();

    std::map<std::string, glm::vec4, std::less<>> colors;

private:
    std::string name_;
};

}  // namespace cadence
