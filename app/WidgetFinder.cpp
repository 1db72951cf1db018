#include "WidgetFinder.h"

#include "platform/Input.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandlers.h"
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

// Whether the object has an enabled component that is one of the handlers.
template <class... Handler>
bool Handles(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component* c = object.component(i);
        if ((dynamic_cast<const Handler*>(c) || ...) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// Whether a press or a click on the object goes to a component of its own.
bool TakesPress(const GameObject& object) {
    return Handles<PointerClickHandler, PointerDownHandler>(object);
}

bool TakesDrag(const GameObject& object) {
    return Handles<DragHandler>(object);
}

// The widgets on the enabled canvases that `keep` picks, the topmost canvas first.
template <class Keep>
std::vector<WidgetFinder::Found> Collect(Keep keep) {
    std::vector<WidgetFinder::Found> found;
    const std::vector<Canvas*>& canvases = EventSystem::Current().canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        WalkCanvas(
            **it,
            [&](const UiNode& node) {
                if (keep(node.object))
                    found.push_back({&node.object,
                                     TransformPoint(node.toScreen, node.rect.center()),
                                     TransformBounds(node.toScreen, node.rect)});
            },
            [](const UiNode&) {});
    return found;
}

// Why a press at the widget's centre would not land on it (or a child); empty when it would.
std::string WhyNotReached(const WidgetFinder::Found& found) {
    const glm::vec2 screen(Input::screenWidth(), Input::screenHeight());
    const glm::vec2 at = found.centre;
    if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return "it is off the screen";
    const GameObject* hit = EventSystem::Current().Raycast(at);
    if (!hit) return "a tap at its centre reaches no widget";
    if (!IsWithin(hit, found.widget)) return "it is covered by " + CanvasPath(*hit);
    return {};
}

// Why a tap at the widget's centre would not reach it; empty when it would.
std::string WhyNotTappable(const WidgetFinder::Found& found) {
    if (std::string why = WhyNotReached(found); !why.empty()) return why;
    for (const GameObject* o = EventSystem::Current().Raycast(found.centre); o; o = o->parent()) {
        if (const auto* selectable = o->GetComponent<Selectable>())
            return selectable->IsInteractable() ? std::string() : "it is not interactable";
        if (o == found.widget) break;
    }
    return {};
}

// The widgets that `takes` says handle the pointer and that a press at their centre would
// reach: it lands on them and they are the first that takes it from the widget hit up.
template <class Takes>
std::vector<WidgetFinder::Found> AllTaking(Takes takes) {
    std::vector<WidgetFinder::Found> taking;
    for (const WidgetFinder::Found& candidate : Collect(takes)) {
        if (!WhyNotReached(candidate).empty()) continue;
        if (const auto* own = candidate.widget->GetComponent<Selectable>();
            own && !own->IsInteractable())
            continue;
        const GameObject* taker = EventSystem::Current().Raycast(candidate.centre);
        while (taker && !takes(*taker))
            taker = taker->parent();
        if (taker == candidate.widget) taking.push_back(candidate);
    }
    return taking;
}

}  // namespace

std::vector<WidgetFinder::Found> WidgetFinder::Active(std::string_view name) {
    return Collect([&](const GameObject& object) { return object.name() == name; });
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

std::vector<WidgetFinder::Found> WidgetFinder::AllTappable() {
    return AllTaking(TakesPress);
}

std::vector<WidgetFinder::Found> WidgetFinder::AllDraggable() {
    return AllTaking(TakesDrag);
}

const GameObject& WidgetFinder::ScreenOf(const GameObject& widget) {
    const GameObject* screen = &widget;
    while (screen->parent() && !screen->parent()->GetComponent<Canvas>())
        screen = screen->parent();
    return *screen;
}

}  // namespace cadence
