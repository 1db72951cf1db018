/*
 * Eases each bar's local z towards its bin's drive, which Damping weakens according to the bar's
 * present height.
 */
#include "gameplay/decorations/SpectrumVis2.h"

#include <algorithm>

#include "platform/Transform.h"

namespace cadence {

float SpectrumVis2::Damping(float m) const {
    float factor = m < 0.5f * max ? minCap : maxCap;
    // The bands add up: with the defaults, m = 0.8 gives 0.3 × 0.24 × 0.15 = 0.0108, against 2
    // below half height.
    if (m >= 0.6f * max) factor *= maxCap * 0.8f;
    if (m >= 0.75f * max) factor *= maxCap * 0.5f;
    if (m >= 0.9f * max) factor *= maxCap * 0.2f;
    if (m > max) factor *= maxCap * 0.05f;
    return factor;
}

void SpectrumVis2::Update(float dt) {
    // Only dy moves the bars, and it does so along local z.
    if (moveAxis != SpectrumAxis::dy) return;
    const float step = BarStep(dt);
    ForEachBar([&](float bin, GameObject& object) {
        Transform& bar = object.transform();
        glm::vec3 p = bar.localPosition();
        // A bar below `min` is lifted to it before easing.
        const float m = std::max(min, p.z);
        const float drive = bin * sizePower * Damping(m);
        p.z = m + (drive - m) * step;
        bar.SetLocalPosition(p);
    });
}

}  // namespace cadence
