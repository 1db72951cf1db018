#pragma once

#include <glm/glm.hpp>

namespace cadence {

// Pointer and touch state of the current frame, as the game reads it. A back end (SDL
// events in a window, or the autoplay bot and scripts in headless runs) feeds it before the
// frame's updates; positions are in pixels with the origin at the bottom left.
class Input {
public:
    static int touchCount();
    // The primary touch or the left mouse button: went down this frame / is held / went up.
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    static glm::vec2 pointerPosition();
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
    // Back to no touches and a 1080x1920 portrait screen; for a new engine.
    static void Reset();
};

}  // namespace cadence
