/*
 * Advances one clip at a time and writes its pose to a target object. Load fills the state and
 * trigger tables on first need, from Start, Play or SetTrigger, whichever comes first. Update then
 * moves time_, applies the pose through Apply and passes due events to the handler, which may
 * itself call back into Play.
 */
#include "platform/Animator.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Resources.h"
#include "platform/Transform.h"

namespace cadence {

void Animator::Load() {
    // Set before the early returns, so a missing controller is looked up once and not at every
    // call.
    loaded_ = true;
    if (controller.empty() || !Resources::HasCurrent()) return;
    const nlohmann::json* doc = Resources::Current().LoadJson("Animations/" + controller);
    if (!doc || !doc->is_object()) return;
    if (const auto states = doc->find("states"); states != doc->end() && states->is_object())
        for (auto it = states->begin(); it != states->end(); ++it)
            states_.emplace(it.key(), AnimationClip::FromJson(it.value()));
    if (const auto triggers = doc->find("triggers");
        triggers != doc->end() && triggers->is_object())
        for (auto it = triggers->begin(); it != triggers->end(); ++it)
            triggers_.emplace(it.key(), it.value().get<std::string>());
    defaultState_ = doc->value("default", "");
    if (state_.empty()) state_ = defaultState_;
}

void Animator::Start() {
    if (!loaded_) Load();
}

void Animator::Play(std::string state) {
    // Load comes first because it fills an empty state_ with the default; the requested state then
    // replaces it.
    if (!loaded_) Load();
    state_ = std::move(state);
    time_ = 0;
}

// A clip cut short must not go on, and fire its events, in a later life.
void Animator::OnDisable() {
    if (!loaded_) return;
    state_ = defaultState_;
    time_ = 0;
}

// The trigger is remembered even when the controller maps it to no state; playback then goes on
// unchanged.
void Animator::SetTrigger(std::string trigger) {
    if (!loaded_) Load();
    trigger_ = std::move(trigger);
    if (const auto it = triggers_.find(trigger_); it != triggers_.end()) Play(it->second);
}

void Animator::Update(float dt) {
    const auto it = states_.find(state_);
    // A state name without a clip leaves both time and pose as they are.
    if (it == states_.end()) return;
    const AnimationClip& clip = it->second;
    const float from = time_;
    float to = time_ + dt * speed;
    bool ended = false;
    if (to >= clip.length) {
        if (clip.loop) {
            for (const auto* e : clip.EventsBetween(from, clip.length))
                if (onEvent_) onEvent_(e->name);
            // Keeps the overshoot so the loop stays in step: 0.7 in a clip of 0.5 goes on at 0.2.
            to = std::fmod(to, clip.length);
            time_ = to;
            Apply(clip);
            return;
        }
        // A clip with no next state stays here and holds its last pose. Later updates ask for
        // events in (length, length], which is empty, so the final ones don't fire again.
        to = clip.length;
        ended = true;
    }
    // Stored before the handlers run, so a Play from a handler keeps its own time of 0.
    time_ = to;
    Apply(clip);
    // The handler may switch this object off or play another state: copy what is needed.
    const auto due = clip.EventsBetween(from, to);
    const std::string next = clip.next;
    for (const auto* e : due)
        if (onEvent_) onEvent_(e->name);
    // If a handler has changed the state, its choice wins over the clip's next.
    if (ended && !next.empty() && state_ == it->first) Play(next);
}

void Animator::Apply(const AnimationClip& clip) {
    GameObject* target = clip.target.empty() ? &gameObject() : gameObject().FindChild(clip.target);
    if (!target) return;
    Transform& t = target->transform();
    // try_emplace records the pose only the first time a target is animated. Later frames offset
    // from that same rest, so the offsets don't add up from frame to frame.
    const auto [restIt, added] =
        rest_.try_emplace(target, Rest{t.localPosition(), t.localRotation(), t.localScale()});
    const Rest& rest = restIt->second;
    const AnimationClip::Pose pose = clip.Sample(time_);
    if (pose.position) t.SetLocalPosition(rest.position + *pose.position);
    if (pose.rotation) t.SetLocalRotation(rest.rotation * glm::quat(glm::radians(*pose.rotation)));
    if (pose.scale) t.SetLocalScale(rest.scale * *pose.scale);
    if (pose.color)
        if (MeshRenderer* r = target->GetComponent<MeshRenderer>(); r && r->drawn())
            r->material(0)->SetColor("_Color", *pose.color);
}

}  // namespace cadence
