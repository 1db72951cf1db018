#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/CurrentInstance.h"
#include "platform/Ease.h"
#include "platform/Object.h"

namespace cadence {

class Component;
class Fadable;
class GameObject;

// One running tween. Configure it right after creating it; the reference stays valid until
// the tween ends or is killed, so do not keep it across frames (keep id() instead).
class Tween {
public:
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return *this;
    }
    // Runs on unscaled time: keeps moving while the game is frozen (time scale 0).
    Tween& SetUnscaled(bool unscaled = true) {
        unscaled_ = unscaled;
        return *this;
    }
    std::uint64_t id() const { return id_; }

private:
    friend class Tweens;
    // Called when the delay is over: captures start values. Then Apply(eased progress).
    std::function<void()> begin_;
    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
    Handle<const Object> target_;
    std::uint64_t id_ = 0;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::Default;
    bool begun_ = false;
    bool unscaled_ = false;
    bool dead_ = false;
};

// Value tweens over time: moves, scales, fades and number counters. A tween whose target
// is destroyed stops silently; Kill stops tweens by target, with or without jumping to the end.
class Tweens : public CurrentInstance<Tweens> {
public:
    enum class Space { World, Local };

    Tween& MoveTo(GameObject& target, glm::vec3 to, float duration, Space space = Space::World);
    Tween& MoveBy(GameObject& target, glm::vec3 delta, float duration, Space space = Space::World);
    Tween& ScaleTo(GameObject& target, glm::vec3 to, float duration);
    // `fadable` must be owned by `owner` (usually the same component).
    Tween& FadeTo(Component& owner, Fadable& fadable, float to, float duration);
    // Counts from `from` to `to`, handing each value to `onValue` (coin counters).
    Tween& Count(const Object* owner, float from, float to, float duration,
                 std::function<void(float)> onValue);

    // Stops the tweens of `target`; with `complete` they jump to their end values and
    // their completion callbacks run.
    void Kill(const Object* target, bool complete = false);
    void Kill(std::uint64_t tweenId, bool complete = false);
    bool IsTweening(const Object* target) const;
    std::size_t count() const;

    void Tick(float scaledDt, float unscaledDt);

private:
    Tween& Add(const Object* target, float duration, std::function<void()> begin,
               std::function<void(float)> apply);
    static void Finish(Tween& tween);

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::uint64_t nextId_ = 1;
};

}  // namespace cadence
