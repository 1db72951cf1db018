#pragma once

#include <SDL.h>

namespace cadence {

// Turns SDL's pointer, touch and keyboard events into the engine's Input state. Touches win
// over the mouse SDL makes up from them; positions become drawable pixels with the origin at
// the bottom left, as the game reads them.
class SdlInput {
public:
    // The window's size in screen units and its drawable size in pixels (they differ on
    // HiDPI screens).
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    void Handle(const SDL_Event& event);
    // Reads the steering keys (arrows, A and D) once the frame's events are in.
    void UpdateSteering(const Uint8* keys);

private:
    void Pointer(float x, float y, bool held);

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    int fingers_ = 0;
    bool mouseHeld_ = false;
};

}  // namespace cadence
