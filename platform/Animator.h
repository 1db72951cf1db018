#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <unordered_map>

#include "platform/AnimationClip.h"
#include "platform/Component.h"

namespace cadence {

class GameObject;

// Plays the states of an animation controller, "Animations/<controller>":
//   {"default": "Idle", "states": {"Idle": {clip}, "Run": {clip}}, "triggers": {"Run": "Run"}}
// Play() starts a state, SetTrigger() starts the state the trigger leads to, `speed` scales
// time (0 holds the pose). Events of a clip reach the handler when their time is passed.
// Switched off, it forgets the clip it was playing: switched on again (a pooled object's next
// life) it starts from the default state.
class Animator : public Component {
public:
    using EventHandler = std::function<void(const std::string& event)>;

    std::string controller;  // animation controller asset
    float speed = 1;

    void Play(std::string state);
    void SetTrigger(std::string trigger);
    const std::string& state() const { return state_; }
    const std::string& lastTrigger() const { return trigger_; }
    float stateTime() const { return time_; }
    void SetEventHandler(EventHandler handler) { onEvent_ = std::move(handler); }

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    struct Rest {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    void Load();
    void Apply(const AnimationClip& clip);

    std::string state_;
    std::string defaultState_;
    std::string trigger_;
    float time_ = 0;
    bool loaded_ = false;
    std::unordered_map<std::string, AnimationClip> states_;
    std::unordered_map<std::string, std::string> triggers_;
    std::unordered_map<const GameObject*, Rest> rest_;  // resting pose of each target
    EventHandler onEvent_;
};

}  // namespace cadence
