/*
 * Eases each meter onward from the level it last showed, which the item itself stores; bars
 * without an item are skipped.
 */
#include "gameplay/decorations/SpectrumAcitve.h"

#include "gameplay/decorations/SpectrumActiveItem.h"

namespace cadence {

void SpectrumAcitve::Update(float dt) {
    const float step = BarStep(dt);
    ForEachBar([&](float bin, GameObject& bar) {
        if (auto* meter = bar.GetComponent<SpectrumActiveItem>())
            meter->Show(NextLevel(meter->value, bin, step));
    });
}

}  // namespace cadence
