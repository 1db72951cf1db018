/*
 * Wires input to widgets and converts positions into a widget's anchored coordinates. Both
 * conversions go through a screen pixel, which AnchoredAtScreen turns into an anchored position.
 * When a needed part is missing, the widget's present position comes back, so assigning the result
 * moves nothing.
 */
#include "screens/round/Widgets.h"

#include "platform/Camera.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/core/EventTriggerListener.h"

namespace cadence {
namespace {

// The anchored position that puts `widget`'s pivot on a screen pixel.
glm::vec2 AnchoredAtScreen(const RectTransform& widget, glm::vec2 screen) {
    const RectTransform* parent = widget.parent();
    if (!parent) return widget.anchoredPosition;
    const UiRect parentRect = parent->rect();
    const glm::vec2 wanted = parent->ScreenToLocal(screen);
    // Shifts the present position by the gap between the wanted and current pivot, both in the
    // parent's space: wanted (100, 40), pivot (30, 10) and anchored (5, 5) give (75, 35).
    return widget.anchoredPosition + (wanted - widget.LocalPivotPosition(parentRect));
}

}  // namespace

void Widgets::OnClick(GameObject* widget, std::function<void()> action) {
    if (Button* button = widget ? widget->GetComponent<Button>() : nullptr)
        button->onClick.AddListener(std::move(action));
}

void Widgets::OnPointerDown(GameObject* widget, std::function<void()> action) {
    if (widget)
        EventTriggerListener::Get(*widget)->onPointerDown.AddListener(
            [action = std::move(action)](PointerEventData&) { action(); });
}

Text* Widgets::TextOf(GameObject* widget) {
    return widget ? widget->GetComponent<Text>() : nullptr;
}

void Widgets::SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

glm::vec2 Widgets::WorldToAnchored(const RectTransform& widget, glm::vec3 world) {
    const Camera* camera = Camera::Main();
    const Canvas* canvas = widget.canvas();
    if (!camera || !canvas) return widget.anchoredPosition;
    const glm::vec2 screen = canvas->screenSize();
    const glm::vec4 clip =
        camera->Projection(screen.x / screen.y) * camera->View() * glm::vec4(world, 1.0f);
    if (clip.w <= 0) return widget.anchoredPosition;  // behind the camera
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to 0..1 and then to pixels: on a 1920 by 1080 canvas, (0.5, -0.5) becomes (1440,
    // 270).
    return AnchoredAtScreen(widget, (ndc * 0.5f + 0.5f) * screen);
}

glm::vec2 Widgets::AnchoredAt(const RectTransform& widget, const GameObject& target) {
    const RectTransform* place = target.GetComponent<RectTransform>();
    if (!place) return widget.anchoredPosition;
    // The target's local origin is the point that gets matched.
    return AnchoredAtScreen(widget, TransformPoint(place->LocalToScreen(), glm::vec2(0.0f)));
}

}  // namespace cadence
