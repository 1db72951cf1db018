#pragma once

#include <glm/glm.hpp>
#include <random>
#include <string>
#include <vector>

#include "WidgetFinder.h"

namespace cadence {

// One thing the monkey does next.
struct MonkeyAction {
    enum class Kind { Nothing, BackKey, Stroke };
    Kind kind = Kind::Nothing;
    // What the log calls it ("flick 滚动 on UIMain up 240 px in 4 frames").
    std::string what;
    // A stroke's pointer: pressed at the first point, held there and at each next point for a
    // frame, released at the last one. A tap is a stroke of one point.
    std::vector<glm::vec2> path;
    // Whether the screens offered anything to tap or drag when it was chosen.
    bool anythingToTouch = false;
};

// Picks the monkey's actions from what the screens offer now, every choice from the one
// seeded source: mostly taps on what takes a tap, sometimes the back key, and drags as a
// restless finger makes them: a flick over a scroll view (short and fast, so it coasts on), a
// slow drag, a press on one widget let go over another or off it, and in a round horizontal
// strokes that steer the ball.
class MonkeyChooser {
public:
    explicit MonkeyChooser(std::mt19937& random) : random_(random) {}

    // `inRound`: a round is being played.
    MonkeyAction Next(bool inRound);

private:
    using Target = WidgetFinder::Found;

    const Target& Pick(const std::vector<Target>& targets);
    MonkeyAction Drag(const std::vector<Target>& tappable, const std::vector<Target>& draggable);
    MonkeyAction Swipe(const Target& view, bool flick);
    MonkeyAction PressAcross(const Target& from, const Target& to);
    MonkeyAction PressOff(const Target& from);
    MonkeyAction Steer();

    int Between(int lo, int hi);
    float Between(float lo, float hi);
    bool OneIn(int n);

    std::mt19937& random_;
};

}  // namespace cadence
