/*
 * Starts each step from the image's current fill amount, so no level is stored here; bars without
 * a Fillable are skipped.
 */
#include "gameplay/decorations/SpectrumImageFill.h"

#include "platform/Fillable.h"

namespace cadence {

void SpectrumImageFill::Update(float dt) {
    const float step = BarStep(dt);
    ForEachBar([&](float bin, GameObject& bar) {
        if (Fillable* image = bar.GetComponent<Fillable>())
            image->SetFillAmount(NextLevel(image->GetFillAmount(), bin, step));
    });
}

}  // namespace cadence
