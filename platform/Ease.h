#pragma once

namespace cadence {

// Easing curves for tweens: progress in 0..1 in, eased progress out.
enum class Ease {
    Default,
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack
};

float Evaluate(Ease ease, float t);

}  // namespace cadence
