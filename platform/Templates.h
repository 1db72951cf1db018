#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace cadence {

class GameObject;
class Scene;

// Builds object trees from JSON: templates (balls, tiles, effects, screens) and scenes.
//
// An object:  {"name": "Tile", "active": true, "layer": 0, "tag": "Road",
//              "position": [x, y, z], "rotation": [pitch, yaw, roll] (degrees),
//              "scale": [x, y, z],
//              "components": [{"type": "Spinner", "enabled": true, "speed": 2.0}],
//              "children": [ ...objects..., {"template": "Game/Effect/Hit", "name": "hit"}]}
// A child with "template" is an instance of that template; its other keys override the
// template root's name, activity and transform. A scene is {"objects": [ ...objects... ]}.
//
// Every component's Init runs after the whole tree and its references exist; OnEnable
// follows in tree order when the root becomes active. A bad document builds nothing and
// logs one error naming the file and the JSON path ("Game/Ball.json: /components/0/spead:
// unknown field ...").
class Templates {
public:
    // The template stored at a resource path ("Game/Actor/Ball01" -> Ball01.json).
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // A template already in memory; `source` names it in error messages.
    static GameObject* Instantiate(const nlohmann::json& doc, std::string_view source,
                                   GameObject* parent = nullptr, std::string* error = nullptr);
    // Adds the objects of a scene document to `scene`. Nothing is added on error.
    static bool BuildScene(const nlohmann::json& doc, std::string_view source, Scene& scene,
                           std::string* error = nullptr);
};

}  // namespace cadence
