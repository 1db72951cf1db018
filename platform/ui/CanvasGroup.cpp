/*
 * Answers what the canvas groups allow at an object by walking from it up to the root. Opacities
 * multiply and flags are ANDed, so one false anywhere above decides the result.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

namespace cadence {
namespace {

template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) visit(*g);
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    // Groups of 0.5 and 0.8 along the chain give 0.4; with none it stays 1.
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.groupAlpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace cadence
