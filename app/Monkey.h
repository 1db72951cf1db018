#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <random>
#include <string>
#include <vector>

#include "MonkeyChooser.h"

namespace cadence {

class FrameDriver;

// A restless player for a script: for a stretch of frame time it acts every 0.2 to 1 s, as
// MonkeyChooser picks: it taps a random widget among those that take a tap now, drags (flicks
// and slow drags over lists, presses let go elsewhere, steering in a round) and now and then
// presses the back key. Every choice comes from one seeded source, so a run that went wrong
// replays with its seed; each action is logged with the widget's screen. Rounds it starts are
// played by whoever feeds the pointer besides it (a script's bot).
class Monkey {
public:
    // Nothing to tap, no screen shown or hidden and no round playing for this long is a stuck
    // game.
    static constexpr float kStuckSeconds = 90.0f;

    using Stroke = std::function<void(const std::vector<glm::vec2>&)>;
    // `stroke` presses the pointer at a path's first screen point, moves it a point a frame
    // and releases it at the last, running the frames it needs (MonkeyAction::path).
    Monkey(FrameDriver& frames, Stroke stroke, std::uint32_t seed);

    // Plays for `seconds` of frame time; why the game got stuck or what ListCheck found wrong
    // between two actions, empty when neither happened.
    std::string Play(float seconds);

private:
    // One action; whether there was anything to tap or drag.
    bool Act();

    FrameDriver& frames_;
    Stroke stroke_;
    std::mt19937 random_;
    MonkeyChooser chooser_{random_};
};

}  // namespace cadence
