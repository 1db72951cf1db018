#pragma once

#include "platform/Component.h"

namespace cadence {

// The click sound of a button: plays "btnClick" on each click, beside the button's own
// click callbacks.
class PlayBtnSound : public Component {
public:
    void PlaySound();

protected:
    void Start() override;

private:
    bool bound_ = false;  // Start runs again in each pooled life; bind once
};

}  // namespace cadence
