/*
 * Reads and changes a material's named colours, and keeps a cache of shared materials filled from
 * JSON on first request. Since Shared hands out the cached object itself, a colour set through it
 * shows for every holder. ClearShared only empties the cache: existing holders keep their old
 * object, while the next Shared call loads a new one.
 */
#include "platform/Material.h"

#include <unordered_map>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace cadence {
namespace {

std::unordered_map<std::string, std::shared_ptr<Material>>& Library() {
    static std::unordered_map<std::string, std::shared_ptr<Material>> library;
    return library;
}

std::shared_ptr<Material> Load(const std::string& name) {
    auto material = std::make_shared<Material>(name);
    const nlohmann::json* doc = Resources::Current().LoadJson("Materials/" + name);
    if (!doc) return material;
    const auto colors = doc->find("colors");
    if (colors == doc->end() || !colors->is_object()) return material;
    for (auto it = colors->begin(); it != colors->end(); ++it) {
        const auto& c = it.value();
        // A malformed colour is skipped and the rest still load; SetColor then returns false for
        // that property.
        if (!c.is_array() || c.size() != 4) {
            Log::Error("Materials/" + name + ": colour " + it.key() + " is not [r, g, b, a]");
            continue;
        }
        material->colors[it.key()] = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                      c[3].get<float>()};
    }
    return material;
}

}  // namespace

bool Material::HasProperty(std::string_view property) const {
    return colors.find(property) != colors.end();
}

glm::vec4 Material::GetColor(std::string_view property) const {
    const auto it = colors.find(property);
    // A missing property reads as transparent black; HasProperty tells it from a stored one.
    return it == colors.end() ? glm::vec4(0.0f) : it->second;
}

bool Material::SetColor(std::string_view property, const glm::vec4& color) {
    const auto it = colors.find(property);
    if (it == colors.end()) return false;
    it->second = color;
    return true;
}

std::shared_ptr<Material> Material::Shared(const std::string& name) {
    auto& library = Library();
    auto it = library.find(name);
    // An empty material from a failed load is cached as well, so the file is not tried again until
    // ClearShared.
    if (it == library.end()) it = library.emplace(name, Load(name)).first;
    return it->second;
}

void Material::ClearShared() {
    Library().clear();
}

}  // namespace cadence
