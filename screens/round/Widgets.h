#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "screens/core/ParamList.h"

namespace cadence {

class RectTransform;
class Text;

// Small steps the round screens take on their widgets, each safe on a missing widget (the
// lookup has logged it already).
struct Widgets {
    // The component T on the widget named `name`; null when either is missing.
    template <class T>
    static T* Find(ParamList& list, std::string_view name) {
        GameObject* widget = list.FindSceneObject(name, true);
        return widget ? widget->GetComponent<T>() : nullptr;
    }

    static void OnClick(GameObject* widget, std::function<void()> action);
    static void OnPointerDown(GameObject* widget, std::function<void()> action);
    static Text* TextOf(GameObject* widget);
    static void SetText(Text* text, const std::string& value);

    // The anchored position that puts `widget`'s pivot where the main camera shows `world`.
    static glm::vec2 WorldToAnchored(const RectTransform& widget, glm::vec3 world);
    // The anchored position that puts `widget`'s pivot on `target`'s pivot.
    static glm::vec2 AnchoredAt(const RectTransform& widget, const GameObject& target);
};

}  // namespace cadence
