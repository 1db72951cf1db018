#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "platform/MonoSingleton.h"

namespace cadence {

class RoundContext;

// Turns the finger's movement (or the steering keys) into a lateral offset (a fraction of the
// screen width) for the ball, only while the round is being played in the game scene.
class InputManager : public MonoSingleton<InputManager> {
public:
    using DragHandler = std::function<void(float)>;

    glm::vec3 lastPosition{0.0f};  // pointer of the previous frame; zero when none
    bool isInputEnable = true;
    DragHandler dragHandler;
    DragHandler dragHandler2;  // the twin ball's
    glm::vec3 delta{0.0f};
    float deltaRate = 0;
    RoundContext* round = nullptr;  // the round being played (set by its loading, cleared after)

    void SetDragHandler(DragHandler handler) { dragHandler = std::move(handler); }
    void SetDragHandler2(DragHandler handler) { dragHandler2 = std::move(handler); }

    // Keyboard steering moves the ball as a finger dragging this many screen widths a
    // second would; the setting of that name changes it.
    static constexpr const char* kKeyboardRateKey = "KeyboardSteerRate";
    static constexpr float kDefaultKeyboardRate = 0.6f;
    static float KeyboardRate();

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void Drag();
    void Steer(float dt);
};

}  // namespace cadence
