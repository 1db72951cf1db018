/*
 * Plays a flash when the theme changes in a running round. OnInit hides the object and its
 * effects; Change shows them and triggers "Run", and the clip's "FlashEnd" event hides the object
 * again.
 */
#include "gameplay/colour/ColorChangeEff.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace cadence {

void ColorChangeEff::OnInit() {
    // The animator's object is stored rather than the component, so it is looked up again at each
    // use.
    if (!animator)
        if (Animator* a = gameObject().GetComponentInChildren<Animator>(true))
            animator = &a->gameObject();
    // The flash clip ends with an event that puts the whole effect away again.
    if (GameObject* holder = animator.Get())
        if (Animator* a = holder->GetComponent<Animator>())
            a->SetEventHandler([this](const std::string& event) {
                if (event == "FlashEnd") gameObject().SetActive(false);
            });
    gameObject().SetActive(false);
    for (auto& effect : Effect)
        if (GameObject* e = effect.Get()) e->SetActive(false);
}

void ColorChangeEff::Change(bool /*fromMessage*/) {
    // The Change(false) at start-up also stops here unless a round is running.
    if (!IsPlaying()) return;
    gameObject().SetActive(true);
    for (auto& effect : Effect)
        if (GameObject* e = effect.Get()) e->SetActive(true);
    if (GameObject* holder = animator.Get())
        if (Animator* a = holder->GetComponent<Animator>()) a->SetTrigger("Run");
}

}  // namespace cadence
