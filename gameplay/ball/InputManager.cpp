/*
 * Turns pointer movement or the steering axis into fractions of the screen width and hands them to
 * up to two drag handlers. Update permits this only while input is enabled and the round is
 * playing; otherwise it clears lastPosition, whose zero value means that no reference exists.
 */
#include "gameplay/ball/InputManager.h"

#include "gameplay/round/RoundContext.h"
#include "platform/Input.h"
#include "platform/MessageBus.h"
#include "platform/Preferences.h"

namespace cadence {
namespace {

// The engine's vector equality: equal within a squared distance of 1e-10.
bool IsZero(const glm::vec3& v) {
    return glm::dot(v, v) < 1e-10f;
}

}  // namespace

void InputManager::Start() {
    MessageBus::Current().AddListener(
        "InputIsEnable",
        [this](std::optional<bool> enable) { isInputEnable = enable.value_or(true); }, this);
}

void InputManager::Update(float dt) {
    if (isInputEnable) {
        // More than one finger: no movement, and the reference point stays.
        if (Input::touchCount() > 1) return;
        if (round && round->isPlaying()) {
            Drag();
            Steer(dt);
            return;
        }
    }
    lastPosition = glm::vec3(0.0f);
}

void InputManager::Drag() {
    const glm::vec2 p = Input::pointerPosition();
    const glm::vec3 pointer{p.x, p.y, 0.0f};
    if (Input::pointerDown()) lastPosition = pointer;
    if (!Input::pointerHeld()) return;
    // If the reference was cleared while the finger stayed down, the current point becomes the new
    // one, so this frame's offset is zero and the ball does not leap.
    if (IsZero(lastPosition)) lastPosition = pointer;
    delta = pointer - lastPosition;
    deltaRate = delta.x / static_cast<float>(Input::screenWidth());
    if (dragHandler) dragHandler(deltaRate);
    if (dragHandler2) dragHandler2(deltaRate);
    lastPosition = pointer;
}

float InputManager::KeyboardRate() {
    return Preferences::HasCurrent()
               ? Preferences::Current().GetFloat(kKeyboardRateKey, kDefaultKeyboardRate)
               : kDefaultKeyboardRate;
}

void InputManager::Steer(float dt) {
    const float axis = Input::steerAxis();
    // A held pointer overrides the keys. With axis 1, rate 0.6 and dt 0.02 the offset is 0.012 of
    // a screen.
    if (axis == 0.0f || Input::pointerHeld()) return;
    const float rate = axis * KeyboardRate() * dt;
    if (dragHandler) dragHandler(rate);
    if (dragHandler2) dragHandler2(rate);
}

}  // namespace cadence
