#include "screens/core/AnimatorAction.h"

#include "platform/Animator.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"

namespace cadence {

void AnimatorAction::ExecAction(const std::string& param) {
    if (action) {
        action(param);
        return;
    }
    GameDebug::LogError("对象[{0}]播放动画时，调用函数ExecAction[{1}]没有设置Action<String>",
                        gameObject().name(), param);
}

void AnimatorAction::OnEnable() {
    // Bound on every activation: an animator added after this relay is picked up too. The
    // animator lives on the same object, so it never outlives the relay it calls.
    if (auto* animator = gameObject().GetComponent<Animator>())
        animator->SetEventHandler([this](const std::string& event) { ExecAction(event); });
}

void AnimatorAction::OnDestroy() {
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetEventHandler({});
}

}  // namespace cadence
