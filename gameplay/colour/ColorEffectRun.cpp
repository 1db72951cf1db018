/*
 * Moves the object from its resting place to local z 120 on a theme change during play, then puts
 * it back.
 */
#include "gameplay/colour/ColorEffectRun.h"

#include "platform/GameObject.h"
#include "platform/Tweens.h"

namespace cadence {

void ColorEffectRun::OnInit() {
    startLocalPosition = transform().localPosition();
    targetLocalPosition = {startLocalPosition.x, startLocalPosition.y, 120.0f};
    // Scaled in place, 2.5 s to 1.5 s by default, so a second call would shorten it again.
    movetime *= 0.6f;
    if (GameObject* e = effect.Get()) e->SetActive(false);
}

void ColorEffectRun::Change(bool /*fromMessage*/) {
    if (!IsPlaying()) return;
    Tweens& tweens = Tweens::Current();
    // A sweep still running is dropped, and the new one begins from the resting place.
    tweens.Kill(&gameObject());
    transform().SetLocalPosition(startLocalPosition);
    Transform* t = &transform();
    const glm::vec3 start = startLocalPosition;
    tweens.MoveTo(gameObject(), targetLocalPosition, movetime, Tweens::Space::Local)
        .SetEase(animationCurve)
        .OnComplete([t, start] { t->SetLocalPosition(start); });
    if (GameObject* e = effect.Get())
        if (!e->activeSelf()) e->SetActive(true);
}

}  // namespace cadence
