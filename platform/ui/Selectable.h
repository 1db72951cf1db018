#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/PointerHandlers.h"

namespace cadence {

class Graphic;

// Base of the widgets the player operates (buttons, toggles, sliders). It tints its
// `targetGraphic` (the object's own Graphic when unset) by state: normal, highlighted
// under a mouse, pressed, disabled. It is interactable when `interactable` is set and no
// CanvasGroup above says otherwise.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Handle<GameObject> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const;
    void SetInteractable(bool on);
    State state() const;
    Graphic* graphic() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;
    bool pressed() const { return pressed_; }

private:
    void ApplyTint();

    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace cadence
