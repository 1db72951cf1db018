#include "platform/Input.h"

#include <algorithm>

namespace cadence {
namespace {

struct PointerState {
    glm::vec2 position{0.0f};
    float steer = 0;
    int touches = 0;
    int width = 1080;
    int height = 1920;
    bool held = false;
    bool down = false;
    bool up = false;
    bool multiTouch = true;
};

PointerState g_state;

}  // namespace

int Input::touchCount() {
    return g_state.multiTouch ? g_state.touches : std::min(1, g_state.touches);
}
bool Input::pointerDown() {
    return g_state.down;
}
bool Input::pointerHeld() {
    return g_state.held;
}
bool Input::pointerUp() {
    return g_state.up;
}
glm::vec2 Input::pointerPosition() {
    return g_state.position;
}
float Input::steerAxis() {
    return g_state.steer;
}
int Input::screenWidth() {
    return g_state.width;
}
int Input::screenHeight() {
    return g_state.height;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    g_state.multiTouch = enabled;
}
bool Input::multiTouchEnabled() {
    return g_state.multiTouch;
}

void Input::BeginFrame() {
    g_state.down = false;
    g_state.up = false;
}

void Input::SetScreenSize(int width, int height) {
    g_state.width = std::max(1, width);
    g_state.height = std::max(1, height);
}

void Input::SetTouchCount(int count) {
    g_state.touches = std::max(0, count);
}

void Input::SetPointer(glm::vec2 position, bool held) {
    g_state.position = position;
    if (held && !g_state.held) g_state.down = true;
    if (!held && g_state.held) g_state.up = true;
    g_state.held = held;
}

void Input::SetSteerAxis(float axis) {
    g_state.steer = std::clamp(axis, -1.0f, 1.0f);
}

void Input::Reset() {
    g_state = PointerState{};
}

}  // namespace cadence
