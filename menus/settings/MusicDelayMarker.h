#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

// The calibration marker, hidden until a sweep starts: it flashes (hides its image, plays its
// effect) once per sweep when the sweeping line reaches it.
class MusicDelayMarker : public Component {
public:
    Handle<GameObject> m_img;
    Handle<GameObject> m_effect;
    bool m_hited = false;

    void Hit();
    void Reshow();

protected:
    void OnEnable() override;
};

}  // namespace cadence
