#include "screens/views/TouchFade.h"

#include "platform/GameObject.h"
#include "platform/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace cadence {
namespace {

// Fades in the hint's T (a group or a single widget); false when it has none.
template <class T>
bool FadeIn(GameObject& hint) {
    T* fadable = hint.GetComponent<T>();
    if (!fadable) return false;
    Tweens& tweens = Tweens::Current();
    tweens.Kill(fadable);
    fadable->SetAlpha(0);
    tweens.FadeTo(*fadable, *fadable, 1, TouchFade::kDuration).SetDelay(TouchFade::kDelay);
    return true;
}

}  // namespace

void TouchFade::OnEnable() {
    // Looked up each time rather than kept: the hint is part of a pooled screen.
    if (GameObject* hint = gameObject().FindChild("TouchHintAnim"))
        if (!FadeIn<CanvasGroup>(*hint)) FadeIn<Graphic>(*hint);
}

}  // namespace cadence
