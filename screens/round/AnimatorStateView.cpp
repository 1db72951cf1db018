/*
 * Mirrors an animator's state in the visibility of the children, touching them only when the state
 * differs from the one last applied.
 */
#include "screens/round/AnimatorStateView.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace cadence {

void AnimatorStateView::LateUpdate(float /*dt*/) {
    const Animator* animator = gameObject().GetComponent<Animator>();
    if (!animator) return;
    // Clearing applied_ on enable forces one pass even if the state is unchanged.
    if (applied_ && animator->state() == shown_) return;
    shown_ = animator->state();
    applied_ = true;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* child = gameObject().child(i);
        child->SetActive(child->name() == shown_);
    }
}

}  // namespace cadence
