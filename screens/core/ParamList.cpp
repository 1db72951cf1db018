/*
 * Looks up a screen's named references by scanning small lists from the front and handing back
 * pointers into them. The widget and asset lookups log a miss through two helpers; string and
 * string array lookups stay quiet.
 */
#include "screens/core/ParamList.h"

#include <algorithm>

#include "platform/GameDebug.h"

namespace cadence {
namespace {

// Gives the address of the value inside the list, so the pointer holds only while that list is
// neither resized nor refilled. Null means no entry has the name.
template <class V>
const V* FindFirst(const std::vector<NamedValue<V>>& entries, std::string_view name) {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [name](const NamedValue<V>& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &it->value;
}

}  // namespace

GameObject* ParamList::FindSceneObject(std::string_view name, bool isLog) {
    // An entry whose object is gone returns null here without a log; only a missing name reaches
    // the log below.
    if (const Handle<GameObject>* found = FindFirst(nameSceneObject, name)) return found->Get();
    if (isLog) LogMissingWidget(name);
    return nullptr;
}

const std::vector<Handle<GameObject>>* ParamList::FindSceneObjectArray(std::string_view name) {
    const auto* found = FindFirst(nameSceneObjectArray, name);
    if (!found) LogMissingWidget(name);
    return found;
}

std::string ParamList::FindString(std::string_view name, std::string_view defaultValue) const {
    const std::string* found = FindFirst(nameString, name);
    // Returns a copy, so unlike the pointer lookups the result outlives changes to the list.
    return found ? *found : std::string(defaultValue);
}

const std::vector<std::string>* ParamList::FindStringArray(std::string_view name) const {
    return FindFirst(nameStringArray, name);
}

const std::string* ParamList::FindObject(std::string_view name) const {
    const std::string* found = FindFirst(nameObject, name);
    if (!found) LogMissingObject(name);
    return found;
}

const std::vector<std::string>* ParamList::FindObjectArray(std::string_view name) const {
    const auto* found = FindFirst(nameObjectArray, name);
    if (!found) LogMissingObject(name);
    return found;
}

void ParamList::LogMissingWidget(std::string_view name) const {
    GameDebug::LogError("ParamList[{0}]上无控件[{1}]", gameObject().name(), std::string(name));
}

void ParamList::LogMissingObject(std::string_view name) const {
    GameDebug::LogError("ParamList[{0}]上无对象[{1}]", gameObject().name(), std::string(name));
}

}  // namespace cadence
