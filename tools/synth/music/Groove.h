#pragma once

namespace cadence::synth {

// Swing: in each pair of swing units (sixteenths or eighths) the off-beat is played late by
// `swing` of a unit; positions in between are stretched or squeezed linearly, so notes never
// change order. Warp maps a straight step position to the played one.
class Groove {
public:
    Groove(double swing, int swingSteps) : swing_(swing), unit_(swingSteps) {}

    double Warp(double step) const;

private:
    double swing_;
    double unit_;
};

}  // namespace cadence::synth
