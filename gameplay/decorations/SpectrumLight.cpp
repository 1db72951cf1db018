/*
 * Sets the light's intensity outright on a beat and eases it otherwise; without a Light it does
 * nothing.
 */
#include "gameplay/decorations/SpectrumLight.h"

#include "gameplay/decorations/SpectrumKernel.h"
#include "platform/GameObject.h"
#include "platform/Light.h"

namespace cadence {

void SpectrumLight::Update(float dt) {
    Light* light = gameObject().GetComponent<Light>();
    if (!light) return;
    if (OnBeat()) {
        // OnBeat is false for a channel outside the bins, so the index is in range here. A bin of
        // 0.1 gives 0.1 × 3 × 3 = 0.9.
        light->intensity = SpectrumKernel::spects[static_cast<std::size_t>(audioChannel)] *
                           SpectrumKernel::threshold * intensity;
        return;
    }
    light->intensity += (1.0f - light->intensity) * EaseBack(dt);
}

}  // namespace cadence
