#pragma once

#include <string>

#include "platform/Component.h"

namespace cadence {

class GameObject;
class ParamList;
class Transform;

// Base of every screen: a scene object built from the template "UI/" + its class name by
// the screen manager. Screens override the hooks they need:
//   Init  once per instance, when it is first shown (look up widgets, bind buttons)
//   Show  each time it becomes active
//   Hide  each time it becomes inactive
// and the animation relays ShowAction / PlayAction / HideAction (see UIAni).
class UI : public Component {
public:
    // True while the screen object is active.
    bool isShow = false;
    // The named references on the same object; null when it has none.
    ParamList* paramList = nullptr;

    virtual void ShowAction() {}
    virtual void PlayAction(const std::string& /*ani*/) {}
    virtual void HideAction() {}

    // Moves the screen under `parent` at its local origin with scale 1 and no rotation;
    // a silderIndex other than 0 becomes its sibling index.
    Transform& SetParent(GameObject* parent, int silderIndex);

protected:
    void Init() override {}
    virtual void Show() {}
    virtual void Hide() {}

private:
    void Created() final;
    void OnEnable() final;
    void OnDisable() final;

    bool initialized_ = false;
};

}  // namespace cadence
