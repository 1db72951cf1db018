#include "FPS.h"

#include "platform/Time.h"

namespace cadence {

void FPS::Start() {
    f_LastInterval = Time::unscaledTime();
    i_Frames = 0;
}

void FPS::Update(float /*dt*/) {
    ++i_Frames;
    const double now = Time::unscaledTime();
    if (now - f_LastInterval > f_UpdateInterval) {
        f_Fps = float(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
    }
}

}  // namespace cadence
