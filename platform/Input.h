#pragma once

#include <glm/glm.hpp>

#include "platform/CurrentInstance.h"

namespace cadence {

// Layers that may take a press, from the top down. A press taken by a layer is hidden from
// the layers below it until it is lifted; one nobody takes reaches the world (the ball's drag).
enum class PointerLayer { Ui, World };

// Pointer and touch state of the current frame, as the game reads it. A back end (SDL
// events in a window, or the autoplay bot and scripts in headless runs) feeds it before the
// frame's updates; positions are in pixels with the origin at the bottom left.
//
// Routing: in the frame's Input stage, after the back end has fed it, a layer above the world
// (the UI, over one of its widgets) may call TakePointer on the frame the press goes down.
// Queries name the layer asking; the default is the world.
//
// An engine service; the static calls read and feed the engine's pointer state.
class Input : public CurrentInstance<Input> {
public:
    static int touchCount(PointerLayer layer = PointerLayer::World);
    // The primary touch or the left mouse button: went down this frame / is held / went up.
    static bool pointerDown(PointerLayer layer = PointerLayer::World);
    static bool pointerHeld(PointerLayer layer = PointerLayer::World);
    static bool pointerUp(PointerLayer layer = PointerLayer::World);
    // Takes the current press for `layer` until it is lifted.
    static void TakePointer(PointerLayer layer);
    static PointerLayer pointerOwner();
    static glm::vec2 pointerPosition();
    // Mouse wheel movement of this frame (x right, y away from the player).
    static glm::vec2 scrollDelta();
    // Keyboard steering: -1 (left) .. 1 (right) while a steering key is held, else 0.
    static float steerAxis();
    static int screenWidth();
    static int screenHeight();
    // With multi-touch off only the first finger counts (touchCount is at most 1).
    static void SetMultiTouchEnabled(bool enabled);
    static bool multiTouchEnabled();

    // Feeding, by back ends. BeginFrame clears this frame's down/up edges.
    static void BeginFrame();
    static void SetScreenSize(int width, int height);
    // The number of fingers on the screen (for a mouse, 1 while the button is held).
    static void SetTouchCount(int count);
    static void SetPointer(glm::vec2 position, bool held);
    static void SetSteerAxis(float axis);
    static void AddScroll(glm::vec2 delta);
    // Back to no touches and a 1080x1920 portrait screen.
    static void Reset();

private:
    friend class Engine;
    Input() = default;

    glm::vec2 position_{0.0f};
    glm::vec2 scroll_{0.0f};
    float steer_ = 0;
    int touches_ = 0;
    int width_ = 1080;
    int height_ = 1920;
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    bool multiTouch_ = true;
    PointerLayer owner_ = PointerLayer::World;
};

}  // namespace cadence
