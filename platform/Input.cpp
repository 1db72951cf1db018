#include "platform/Input.h"

#include <algorithm>

namespace cadence {
namespace {

struct PointerState {
    glm::vec2 position{0.0f};
    int touches = 0;
    int width = 1080;
    int height = 1920;
    bool held = false;
    bool down = false;
    bool up = false;
    bool multiTouch = true;
    PointerLayer owner = PointerLayer::World;
};

PointerState g_state;

// Whether the current press reaches `layer`: it is hidden below the layer that took it.
bool Reaches(PointerLayer layer) {
    return static_cast<int>(layer) <= static_cast<int>(g_state.owner);
}

}  // namespace

int Input::touchCount(PointerLayer layer) {
    if (!Reaches(layer)) return 0;
    return g_state.multiTouch ? g_state.touches : std::min(1, g_state.touches);
}
bool Input::pointerDown(PointerLayer layer) {
    return g_state.down && Reaches(layer);
}
bool Input::pointerHeld(PointerLayer layer) {
    return g_state.held && Reaches(layer);
}
bool Input::pointerUp(PointerLayer layer) {
    return g_state.up && Reaches(layer);
}
void Input::TakePointer(PointerLayer layer) {
    if (g_state.held || g_state.up) g_state.owner = layer;
}
PointerLayer Input::pointerOwner() {
    return g_state.owner;
}
glm::vec2 Input::pointerPosition() {
    return g_state.position;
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
    // A press lifted last frame has been seen by its owner; the next one starts unowned.
    if (!g_state.held) g_state.owner = PointerLayer::World;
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

void Input::Reset() {
    g_state = PointerState{};
}

}  // namespace cadence
