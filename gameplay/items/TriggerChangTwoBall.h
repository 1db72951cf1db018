#pragma once

#include "gameplay/items/ITrigger.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;

// Splits off a mirrored twin ball once: it slides to the other side and steers mirrored.
class TriggerChangTwoBall : public ITrigger {
public:
    Handle<GameObject> Eff;  // the split effect (set in the template)
    bool isHit = false;

    void Hit() override;

protected:
    void OnDestroy() override;

private:
    void StartMirroredSteering(GameObject& twin);
};

}  // namespace cadence
