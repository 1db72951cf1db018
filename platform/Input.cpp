/*
 * Holds the pointer, touch, scroll and steering state of one frame and answers queries about it,
 * hiding a press from layers below its owner. BeginFrame has to run before the frame's feeding
 * calls, because it clears the edges and the scroll sum they build up. Ownership outlives the
 * frame: it lasts until the BeginFrame after the release, so the owner still sees the up edge.
 */
#include "platform/Input.h"

#include <algorithm>

namespace cadence {
namespace {

// Whether the current press reaches `layer`: it is hidden below the layer that took it.
bool Reaches(PointerLayer layer) {
    // Higher layers have smaller values. With Ui (0) as owner, World (1) fails the test; with
    // World as owner, which also means unowned, both layers pass.
    return static_cast<int>(layer) <= static_cast<int>(Input::pointerOwner());
}

}  // namespace

int Input::touchCount(PointerLayer layer) {
    const Input& in = Current();
    if (!Reaches(layer)) return 0;
    return in.multiTouch_ ? in.touches_ : std::min(1, in.touches_);
}
bool Input::pointerDown(PointerLayer layer) {
    return Current().down_ && Reaches(layer);
}
bool Input::pointerHeld(PointerLayer layer) {
    return Current().held_ && Reaches(layer);
}
bool Input::pointerUp(PointerLayer layer) {
    return Current().up_ && Reaches(layer);
}
void Input::TakePointer(PointerLayer layer) {
    Input& in = Current();
    // A press already lifted this frame can still be taken, which hides its up edge from lower
    // layers. With no press at all the call does nothing, so it cannot claim a later one.
    if (in.held_ || in.up_) in.owner_ = layer;
}
PointerLayer Input::pointerOwner() {
    return Current().owner_;
}
glm::vec2 Input::pointerPosition() {
    return Current().position_;
}
glm::vec2 Input::scrollDelta() {
    return Current().scroll_;
}
float Input::steerAxis() {
    return Current().steer_;
}
int Input::screenWidth() {
    return Current().width_;
}
int Input::screenHeight() {
    return Current().height_;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    Current().multiTouch_ = enabled;
}
bool Input::multiTouchEnabled() {
    return Current().multiTouch_;
}

void Input::BeginFrame() {
    Input& in = Current();
    // A press lifted last frame has been seen by its owner; the next one starts unowned.
    if (!in.held_) in.owner_ = PointerLayer::World;
    in.down_ = false;
    in.up_ = false;
    in.scroll_ = glm::vec2(0.0f);
}

void Input::SetScreenSize(int width, int height) {
    Input& in = Current();
    in.width_ = std::max(1, width);
    in.height_ = std::max(1, height);
}

void Input::SetTouchCount(int count) {
    Current().touches_ = std::max(0, count);
}

void Input::SetPointer(glm::vec2 position, bool held) {
    Input& in = Current();
    in.position_ = position;
    // Edges are only raised here, so a press and release fed within one frame leave both down_ and
    // up_ set while held_ is false.
    if (held && !in.held_) in.down_ = true;
    if (!held && in.held_) in.up_ = true;
    in.held_ = held;
}

void Input::SetSteerAxis(float axis) {
    Current().steer_ = std::clamp(axis, -1.0f, 1.0f);
}

void Input::AddScroll(glm::vec2 delta) {
    // Summed, because several wheel events may arrive in one frame.
    Current().scroll_ += delta;
}

void Input::Reset() {
    Input& in = Current();
    in.position_ = glm::vec2(0.0f);
    in.scroll_ = glm::vec2(0.0f);
    in.steer_ = 0;
    in.touches_ = 0;
    in.width_ = 1080;
    in.height_ = 1920;
    in.held_ = in.down_ = in.up_ = false;
    in.multiTouch_ = true;
    in.owner_ = PointerLayer::World;
}

}  // namespace cadence
