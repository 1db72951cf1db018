#pragma once

#include "platform/Component.h"

namespace cadence {

// Frames per second of real time, measured over half-second windows.
class FPS : public Component {
public:
    static inline float f_Fps = 0.0f;
    static constexpr double f_UpdateInterval = 0.5;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    double f_LastInterval = 0.0;
    int i_Frames = 0;
};

}  // namespace cadence
