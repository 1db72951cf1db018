#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiRect.h"

namespace cadence {

class GameObject;

// The UI's widgets by their layout name, as a script names them.
class WidgetFinder {
public:
    struct Found {
        GameObject* widget = nullptr;
        glm::vec2 centre{0.0f};  // screen pixels, origin at the lower left
        UiRect bounds;           // on the screen, in the same pixels
    };

    // The active widgets named `name` on the enabled canvases, the topmost canvas first.
    static std::vector<Found> Active(std::string_view name);
    // The first of them that takes a tap at its centre: on the screen, not covered by
    // another widget, interactable. None, with the reason in `why`, when there is none.
    static std::optional<Found> Tappable(std::string_view name, std::string& why);
    // Every active widget that would take a tap at its centre now, as Tappable judges it, and
    // would take it itself: it is the first widget from the one hit up that handles a press or
    // a click. The topmost canvas first.
    static std::vector<Found> AllTappable();
    // Every active widget that a press at its centre would let the player drag (a scroll view,
    // a slider, a carousel), judged the same way.
    static std::vector<Found> AllDraggable();
    // The screen a widget is on: its ancestor right under a canvas.
    static const GameObject& ScreenOf(const GameObject& widget);
};

}  // namespace cadence
