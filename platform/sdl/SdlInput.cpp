/*
 * Feeds mouse, wheel, touch and steering keys into the engine's static Input state. Handle scales
 * positions to drawable pixels with the sizes last given to SetSizes, so those must be refreshed
 * whenever the window changes; Pointer then flips y for the bottom-left origin. The finger count
 * and the held mouse button are remembered between events, because motion events need them.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

#include "platform/Input.h"

namespace cadence {

void SdlInput::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1, because Handle divides by the window size.
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    drawableWidth_ = std::max(1, drawableWidth);
    drawableHeight_ = std::max(1, drawableHeight);
    Input::SetScreenSize(drawableWidth_, drawableHeight_);
}

// (x, y) in drawable pixels from the top left.
void SdlInput::Pointer(float x, float y, bool held) {
    Input::SetPointer({x, static_cast<float>(drawableHeight_) - y}, held);
}

void SdlInput::Handle(const SDL_Event& event) {
    // With a window 720 units wide and 1440 pixels of drawable, sx is 2, so a click at x = 100
    // lands on pixel 200.
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
            Input::SetTouchCount(mouseHeld_ ? 1 : 0);
            Pointer(static_cast<float>(event.button.x) * sx,
                    static_cast<float>(event.button.y) * sy, mouseHeld_);
            return;
        case SDL_MOUSEMOTION:
            // While a finger is down the touch owns the pointer, so a real mouse moving must not
            // pull it away.
            if (event.motion.which == SDL_TOUCH_MOUSEID || fingers_ > 0) return;
            Pointer(static_cast<float>(event.motion.x) * sx,
                    static_cast<float>(event.motion.y) * sy, mouseHeld_);
            return;
        case SDL_MOUSEWHEEL:
            Input::AddScroll({event.wheel.preciseX, event.wheel.preciseY});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (event.type == SDL_FINGERDOWN) ++fingers_;
            // A release whose press was never counted must not take the count below zero.
            if (event.type == SDL_FINGERUP) fingers_ = std::max(0, fingers_ - 1);
            Input::SetTouchCount(fingers_);
            // The first finger down is the primary pointer; later ones only count.
            if (event.type == SDL_FINGERMOTION && fingers_ > 1) return;
            Pointer(event.tfinger.x * static_cast<float>(drawableWidth_),
                    event.tfinger.y * static_cast<float>(drawableHeight_), fingers_ > 0);
            return;
        }
        default:
            return;
    }
}

// The axis ends as -1, 0 or 1: opposite keys held together cancel out.
void SdlInput::UpdateSteering(const Uint8* keys) {
    float axis = 0;
    if (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A]) axis -= 1;
    if (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D]) axis += 1;
    Input::SetSteerAxis(axis);
}

}  // namespace cadence
