#pragma once

#include "platform/Component.h"

namespace cadence {

class ReflectionProbe;

// Mirrors the scene in the road: keeps its object's reflection probe (added when it has
// none) at the main camera's mirror image in the ground, (x, −y, z), every frame, and the
// probe drawn while this component is enabled.
class RealTimeReflect : public Component {
protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

private:
    ReflectionProbe* probe_ = nullptr;
};

}  // namespace cadence
