#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

// A two-state look: `turnOn` shows exactly while on, `turnOff` exactly while off.
class Switcher : public Component {
public:
    Handle<GameObject> turnOn;
    Handle<GameObject> turnOff;

    bool IsOn() const { return isOn_; }
    // Applies the look at once (once started).
    void SetIsOn(bool on);

protected:
    void Start() override;

private:
    friend void RegisterScreenComponents();
    void Apply() const;

    bool isOn_ = false;
    bool started_ = false;
};

}  // namespace cadence
