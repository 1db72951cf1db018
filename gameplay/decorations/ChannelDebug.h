#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace cadence {

class Slider;
class Text;

// An on-screen tuning panel for the beat decorations of its scene (a debugging aid): a slider
// for the frequency bin they watch, one for their sensibility, and a label of both. Moving a
// slider sets that field on every beat decoration of the scene at once. It shows only while
// the tuning switch is on (SetShown; off by default), so a scene can always carry it.
class ChannelDebug : public Component {
public:
    // The tuning switch for every panel, shown from the next frame.
    static void SetShown(bool shown) { shown_ = shown; }
    static bool shown() { return shown_; }

    // The highest bin the channel slider reaches: beats live in the low bins.
    static constexpr int kMaxChannel = 64;

protected:
    void LateUpdate(float dt) override;

private:
    void Build();
    Slider* AddSlider(GameObject& panel, const std::string& name, float top, float max);
    // Sets the sliders' values on every beat decoration of the scene.
    void Apply();
    void ShowValues();

    static inline bool shown_ = false;
    Handle<GameObject> panel_;
    Slider* channel_ = nullptr;
    Slider* sensibility_ = nullptr;
    Text* label_ = nullptr;
};

}  // namespace cadence
