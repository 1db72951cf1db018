#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "screens/core/NamedValue.h"

namespace cadence {

using NameSceneObject = NamedValue<Handle<GameObject>>;
using NameSceneObjectArray = NamedValue<std::vector<Handle<GameObject>>>;
using NameString = NamedValue<std::string>;
using NameStringArray = NamedValue<std::vector<std::string>>;
// Engine assets (sprites, materials, clips) are addressed by their resource name.
using NameObject = NamedValue<std::string>;
using NameObjectArray = NamedValue<std::vector<std::string>>;

// The named references of a screen or list row, filled in its template. Screens find their
// widgets only through these names. Each list is searched in order; the first match wins.
class ParamList : public Component {
public:
    std::vector<NameSceneObject> nameSceneObject;
    std::vector<NameSceneObjectArray> nameSceneObjectArray;
    std::vector<NameString> nameString;
    std::vector<NameStringArray> nameStringArray;
    std::vector<NameObject> nameObject;
    std::vector<NameObjectArray> nameObjectArray;

    // Null when missing (logged if isLog) or when the object is gone.
    GameObject* FindSceneObject(std::string_view name, bool isLog = true);
    // Null (logged) when missing.
    const std::vector<Handle<GameObject>>* FindSceneObjectArray(std::string_view name);
    std::string FindString(std::string_view name, std::string_view defaultValue = {}) const;
    // Null, quietly, when missing.
    const std::vector<std::string>* FindStringArray(std::string_view name) const;
    // The asset's resource name; null (logged) when missing.
    const std::string* FindObject(std::string_view name) const;
    const std::vector<std::string>* FindObjectArray(std::string_view name) const;

private:
    void LogMissingWidget(std::string_view name) const;
    void LogMissingObject(std::string_view name) const;
};

}  // namespace cadence
