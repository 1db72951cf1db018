/*
 * Eases the chosen components of each bar's scale towards one common target, then applies the x
 * and y limits. The scale itself carries the state from frame to frame.
 */
#include "gameplay/decorations/SpectrumVis3.h"

#include <algorithm>

#include "platform/Transform.h"

namespace cadence {
namespace {

// Which of x, y, z an axis choice stretches.
glm::bvec3 Stretched(SpectrumAxis axis) {
    switch (axis) {
        case SpectrumAxis::dx:
            return {true, false, false};
        case SpectrumAxis::dy:
            return {false, true, false};
        case SpectrumAxis::dz:
            return {false, false, true};
        case SpectrumAxis::dydz:
            return {false, true, true};
        case SpectrumAxis::dxdy:
            return {true, true, false};
        case SpectrumAxis::all:
            return {true, true, true};
    }
    // Reached only by a value outside the enumerators; no axis then stretches.
    return {false, false, false};
}

}  // namespace

void SpectrumVis3::Update(float dt) {
    const float step = BarStep(dt);
    const glm::bvec3 axes = Stretched(stretchAxis);
    ForEachBar([&](float bin, GameObject& object) {
        Transform& bar = object.transform();
        const float target = Target(bin);
        glm::vec3 s = bar.localScale();
        for (int a = 0; a < 3; ++a) {
            if (axes[a]) s[a] += (target - s[a]) * step;
        }
        // The limits hold for x and y even when that axis is not chosen; z has none.
        s.x = ClampLevel(s.x);
        // std::clamp requires minY not to exceed maxY, whereas ClampLevel accepts a crossed range.
        s.y = std::clamp(s.y, minY, maxY);
        bar.SetLocalScale(s);
    });
}

}  // namespace cadence
