#pragma once

#include "platform/Component.h"
#include "platform/Fadable.h"

namespace cadence {

// Settings for a widget and everything below it: the opacity multiplies down the tree
// (screens fade in and out through it), `interactable` false disables the buttons, toggles
// and sliders below, and `blocksRaycasts` false lets the pointer pass through the widgets
// below as if they were not there.
class CanvasGroup : public Component, public Fadable {
public:
    float groupAlpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    float alpha() const override { return groupAlpha; }
    void SetAlpha(float alpha) override { groupAlpha = alpha; }

    // What the groups at and above `object` allow (disabled groups do not count).
    static float AlphaAt(const class GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace cadence
