#include "WidgetFinder.h"

#include "platform/Input.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace cadence {
namespace {

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

// "Canvas/.../widget": where the widget is, from its canvas down.
std::string CanvasPath(const GameObject& widget) {
    std::string path = widget.name();
    for (const GameObject* o = &widget; o->parent() && !o->GetComponent<Canvas>();) {
        o = o->parent();
        path = o->name() + "/" + path;
    }
    return path;
}

// Why a tap at the widget's centre would not reach it; empty when it would.
std::string WhyNotTappable(const WidgetFinder::Found& found) {
    const glm::vec2 screen(Input::screenWidth(), Input::screenHeight());
    const glm::vec2 at = found.centre;
    if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return "it is off the screen";
    const GameObject* hit = EventSystem::Current().Raycast(at);
    if (!hit) return "a tap at its centre reaches no widget";
    if (!IsWithin(hit, found.widget)) return "it is covered by " + CanvasPath(*hit);
    for (const GameObject* o = hit; o; o = o->parent()) {
        if (const auto* selectable = o->GetComponent<Selectable>())
            return selectable->IsInteractable() ? std::string() : "it is not interactable";
        if (o == found.widget) break;
    }
    return {};
}

}  // namespace

std::vector<WidgetFinder::Found> WidgetFinder::Active(std::string_view name) {
    std::vector<Found> found;
    const std::vector<Canvas*>& canvases = EventSystem::Current().canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        WalkCanvas(
            **it,
            [&](const UiNode& node) {
                if (node.object.name() == name)
                    found.push_back(
                        {&node.object, TransformPoint(node.toScreen, node.rect.center())});
            },
            [](const UiNode&) {});
    return found;
}

std::optional<WidgetFinder::Found> WidgetFinder::Tappable(std::string_view name, std::string& why) {
    const std::vector<Found> candidates = Active(name);
    if (candidates.empty()) {
        why = "no active widget is named " + std::string(name);
        return std::nullopt;
    }
    for (const Found& candidate : candidates) {
        const std::string reason = WhyNotTappable(candidate);
        if (reason.empty()) return candidate;
        if (why.empty()) why = CanvasPath(*candidate.widget) + ": " + reason;
    }
    return std::nullopt;
}

}  // namespace cadence
