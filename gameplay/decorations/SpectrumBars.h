#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace cadence {

// The axes a bar decoration moves or stretches.
enum class SpectrumAxis { dx, dy, dz, dydz, dxdy, all };

// Base of the decorations that give each bar one spectrum bin: bar i shows bin i. The bars are
// `bars` when set, else the object's children in order; they ease at sizePower × slowdown a
// second towards bin × sizePower × multiplier.
class SpectrumBars : public Component {
public:
    std::vector<Handle<GameObject>> bars;
    float slowdown = 0.2f;
    float sizePower = 20;
    float multiplier = 0.5f;
    float colorPower = 12;  // kept for the scenes; bar colours are not driven

protected:
    // The share of the way a bar moves towards its target this frame.
    float BarStep(float dt) const;
    // Where a bar showing `bin` is heading.
    float Target(float bin) const { return bin * sizePower * multiplier; }
    // Calls `each` with every bar's bin value and object, up to the kernel's bin count.
    void ForEachBar(const std::function<void(float bin, GameObject& bar)>& each) const;
};

}  // namespace cadence
