#pragma once

#include <string>

namespace cadence {

class Animator;
class AnimatorAction;
class UI;

// The show and hide animations of a screen: the states "Show" and "Hide" of the animator on
// the screen's object. Clip events reach the screen through its AnimatorAction:
//   "Show"  ShowAction()
//   "Hide"  HideAction(), then the screen manager hides the screen
//   always  PlayAction(event), after the above
// So a screen closes itself by playing "Hide"; the clip's last event takes it off.
// A screen makes its UIAni in Init. The pointers name components of the screen's own
// object, which live exactly as long as the screen (pooled lives change their ids, so
// handles would not do).
class UIAni {
public:
    explicit UIAni(UI& screen);
    UIAni(const UIAni&) = delete;  // the relay calls back into this very object
    UIAni& operator=(const UIAni&) = delete;

    Animator* animator = nullptr;  // none when the screen has no animations
    AnimatorAction* animatorAction = nullptr;
    UI* uiBase;

    void Show() { Play("Show"); }
    void Hide() { Play("Hide"); }

private:
    // Does nothing without an animator; else plays `state` from its start once the
    // animator runs (it may not have been enabled yet when the screen is shown).
    void Play(std::string state);
    void Relay(const std::string& param);
};

}  // namespace cadence
