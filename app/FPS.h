#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace cadence {

class Text;

// Frames per second of real time, measured over half-second windows. Its on-screen box is a
// debugging aid, off unless `ShowBox` asks for it.
class FPS : public Component {
public:
    static inline float f_Fps = 0.0f;
    static constexpr double f_UpdateInterval = 0.5;

    // The box at (10, 10) from the top-left corner, 200 x 100, above every screen.
    void ShowBox();
    // The box's colour for a rate: green above 50, yellow above 40, red otherwise.
    static glm::vec4 ColorFor(float fps);

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void ShowRate();

    double f_LastInterval = 0.0;
    int i_Frames = 0;
    Handle<Text> box_;
};

}  // namespace cadence
