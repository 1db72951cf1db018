#pragma once

#include <string>

#include "platform/Component.h"

namespace cadence {

// An animation controller as gameplay drives it: playback speed, the state played and the
// last trigger set. The animation back end plays `controller` from these.
class Animator : public Component {
public:
    std::string controller;  // animation controller asset
    float speed = 1;

    void Play(std::string state) { state_ = std::move(state); }
    void SetTrigger(std::string trigger) { trigger_ = std::move(trigger); }
    const std::string& state() const { return state_; }
    const std::string& lastTrigger() const { return trigger_; }

private:
    std::string state_;
    std::string trigger_;
};

}  // namespace cadence
