/*
 * Links a screen to its animator in both directions. Play starts a routine that waits for the
 * animator to run and then plays a state; clip events come back through AnimatorAction to Relay,
 * which calls the screen's hooks and, on "Hide", asks the screen manager to take it off.
 */
#include "screens/core/UIAni.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/RoutineRunner.h"
#include "screens/core/AnimatorAction.h"
#include "screens/core/UI.h"
#include "screens/core/UIMgr.h"

namespace cadence {
namespace {

// Holds a handle, not a pointer, because the animator may go away during the wait. A dead handle
// also ends the wait, and then nothing is played.
Routine PlayWhenRunning(Handle<Animator> animator, std::string state) {
    const Until running{[animator] {
        const Animator* a = animator.Get();
        return !a || a->isActiveAndEnabled();
    }};
    if (!running.predicate()) co_await running;
    if (Animator* a = animator.Get()) a->Play(state);
}

}  // namespace

UIAni::UIAni(UI& screen) : uiBase(&screen) {
    GameObject& object = screen.gameObject();
    animatorAction = object.GetComponent<AnimatorAction>();
    if (!animatorAction) animatorAction = object.AddComponent<AnimatorAction>();
    // Replaces whatever action was set and captures this object, which must therefore outlive the
    // relay's use.
    animatorAction->action = [this](const std::string& param) { Relay(param); };
    animator = object.GetComponent<Animator>();
}

void UIAni::Play(std::string state) {
    if (!animator) return;
    RoutineRunner::Current().Start(PlayWhenRunning(Handle<Animator>(animator), std::move(state)),
                                   uiBase);
}

void UIAni::Relay(const std::string& param) {
    if (param == "Show") {
        uiBase->ShowAction();
    } else if (param == "Hide") {
        uiBase->HideAction();
        UIMgr::Instance()->Hide(uiBase->gameObject().name());
    }
    uiBase->PlayAction(param);
}

}  // namespace cadence
