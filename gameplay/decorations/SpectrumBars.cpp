/*
 * Pairs bars with bins by index and works out their easing share.
 */
#include "gameplay/decorations/SpectrumBars.h"

#include "gameplay/decorations/SpectrumKernel.h"

namespace cadence {

// The defaults give 20 × 0.2 = 4 a second, or 0.064 of the way in a 0.016 s frame.
float SpectrumBars::BarStep(float dt) const {
    return SpectrumKernel::EaseStep(sizePower * slowdown, dt);
}

void SpectrumBars::ForEachBar(const std::function<void(float bin, GameObject& bar)>& each) const {
    const std::size_t count = bars.empty() ? gameObject().childCount() : bars.size();
    for (std::size_t i = 0; i < count && i < SpectrumKernel::kBins; ++i) {
        GameObject* bar = bars.empty() ? gameObject().child(i) : bars[i].Get();
        // An empty handle is skipped but keeps its index, so later bars keep their bins.
        if (bar) each(SpectrumKernel::spects[i], *bar);
    }
}

}  // namespace cadence
