#pragma once

#include "platform/Component.h"

namespace cadence {

// One level meter of a SpectrumAcitve: segment k is the meter's object itself (k = 0) and
// then its children in order; with n segments, segment k shows while (k − 1) / n < value.
// The meter's own object is never hidden by it.
class SpectrumActiveItem : public Component {
public:
    float value = 0;

    // Sets the value and shows the segments it reaches.
    void Show(float level);
};

}  // namespace cadence
