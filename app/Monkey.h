#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <random>
#include <string>

namespace cadence {

class FrameDriver;

// A restless player for a script: for a stretch of frame time it taps a random widget among
// those that take a tap now (WidgetFinder::AllTappable), one every 0.2 to 1 s, and now and
// then presses the back key instead. Every choice comes from one seeded source, so a run that
// went wrong replays with its seed; each tap is logged with the widget's screen. Rounds it
// starts are played by whoever feeds the pointer besides it (a script's bot).
class Monkey {
public:
    // Nothing to tap, no screen shown or hidden and no round playing for this long is a stuck
    // game.
    static constexpr float kStuckSeconds = 90.0f;

    using Tap = std::function<void(glm::vec2)>;
    // `tap` presses and releases the pointer at a screen point, running the frames it needs.
    Monkey(FrameDriver& frames, Tap tap, std::uint32_t seed);

    // Plays for `seconds` of frame time; why the game got stuck, empty when it did not.
    std::string Play(float seconds);

private:
    // One tap or back key press; whether anything could be tapped.
    bool Act();

    FrameDriver& frames_;
    Tap tap_;
    std::mt19937 random_;
};

}  // namespace cadence
