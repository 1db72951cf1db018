/*
 * Runs timed changes of object properties. The factory calls describe a tween as two callbacks,
 * begin to capture the start value and apply to set the value for a progress k, and Add stores
 * them. Tick advances delay and time, runs begin once and then apply with the eased progress, and
 * hands a tween that has run its time to Finish. Ended tweens are only marked dead, and Tick
 * erases them after its loop, so callbacks may start or kill tweens.
 */
#include "platform/Tweens.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Fadable.h"
#include "platform/GameObject.h"

namespace cadence {
namespace {

// Shared start/end of a tween of one vec3 property, captured when the tween begins.
struct Vec3Span {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
};

}  // namespace

// The returned reference stays valid while the list grows, because each tween has its own
// allocation; it ends when Tick erases the tween. A negative duration counts as 0, which completes
// on the first tick after any delay.
Tween& Tweens::Add(const Object* target, float duration, std::function<void()> begin,
                   std::function<void(float)> apply) {
    auto tween = std::make_unique<Tween>();
    tween->id_ = nextId_++;
    tween->target_ = Handle<const Object>(target);
    tween->duration_ = std::max(0.0f, duration);
    tween->begin_ = std::move(begin);
    tween->apply_ = std::move(apply);
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

Tween& Tweens::MoveTo(GameObject& target, glm::vec3 to, float duration, Space space) {
    // Shared by both callbacks: begin writes the start value that apply reads. Reading it at begin
    // and not here makes a delayed tween start from where the object is by then.
    auto span = std::make_shared<Vec3Span>();
    span->to = to;
    Transform* t = &target.transform();
    return Add(
        &target, duration,
        [span, t, space] {
            span->from = space == Space::World ? t->position() : t->localPosition();
        },
        [span, t, space](float k) {
            const glm::vec3 p = span->from + (span->to - span->from) * k;
            space == Space::World ? t->SetPosition(p) : t->SetLocalPosition(p);
        });
}

Tween& Tweens::MoveBy(GameObject& target, glm::vec3 delta, float duration, Space space) {
    auto span = std::make_shared<Vec3Span>();
    Transform* t = &target.transform();
    return Add(
        &target, duration,
        [span, t, space, delta] {
            span->from = space == Space::World ? t->position() : t->localPosition();
            // The end is fixed only at the start: with a delta of 2, an object at x = 3 when the
            // tween begins stops at 5, wherever it was when MoveBy was called.
            span->to = span->from + delta;
        },
        [span, t, space](float k) {
            const glm::vec3 p = span->from + (span->to - span->from) * k;
            space == Space::World ? t->SetPosition(p) : t->SetLocalPosition(p);
        });
}

Tween& Tweens::ScaleTo(GameObject& target, glm::vec3 to, float duration) {
    auto span = std::make_shared<Vec3Span>();
    span->to = to;
    Transform* t = &target.transform();
    return Add(
        &target, duration, [span, t] { span->from = t->localScale(); },
        [span, t](float k) { t->SetLocalScale(span->from + (span->to - span->from) * k); });
}

// The tween is tied to the owner, and Tick checks only that, so the fadable must live at least as
// long as the owner.
Tween& Tweens::FadeTo(Component& owner, Fadable& fadable, float to, float duration) {
    auto from = std::make_shared<float>(0.0f);
    Fadable* f = &fadable;
    return Add(
        &owner, duration, [from, f] { *from = f->alpha(); },
        [from, f, to](float k) { f->SetAlpha(*from + (to - *from) * k); });
}

Tween& Tweens::Count(const Object* owner, float from, float to, float duration,
                     std::function<void(float)> onValue) {
    return Add(owner, duration, nullptr, [from, to, onValue = std::move(onValue)](float k) {
        onValue(from + (to - from) * k);
    });
}

// A tween ended during its delay still runs begin first, so that apply has a start value. The end
// value is set with exactly 1, bypassing the ease. It is marked dead before onComplete_, so a Kill
// from that callback skips it instead of finishing it again.
void Tweens::Finish(Tween& tween) {
    if (!tween.begun_) {
        tween.begun_ = true;
        if (tween.begin_) tween.begin_();
    }
    tween.apply_(1.0f);
    tween.dead_ = true;
    if (tween.onComplete_) tween.onComplete_();
}

// The target must not be null. The size is read on each pass, so a tween that a completion
// callback starts on the same target is reached by this loop too.
void Tweens::Kill(const Object* target, bool complete) {
    const ObjectId id = target->id();
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.dead_ || tween.target_.id() != id) continue;
        if (complete)
            Finish(tween);
        else
            tween.dead_ = true;
    }
}

void Tweens::Kill(std::uint64_t tweenId, bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.dead_ || tween.id_ != tweenId) continue;
        if (complete)
            Finish(tween);
        else
            tween.dead_ = true;
    }
}

bool Tweens::IsTweening(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id = target->id()](const auto& t) {
        return !t->dead_ && t->target_.id() == id;
    });
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead_; }));
}

void Tweens::Tick(float scaledDt, float unscaledDt) {
    // Index loop: callbacks may start new tweens, which begin on the next tick.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.dead_) continue;
        // A tween without a target id runs freely; one whose target is gone or being destroyed
        // ends without apply or onComplete_.
        if (tween.target_.id() && (!tween.target_ || tween.target_->isBeingDestroyed())) {
            tween.dead_ = true;
            continue;
        }
        float dt = tween.unscaled_ ? unscaledDt : scaledDt;
        if (tween.delay_ > 0.0f) {
            tween.delay_ -= dt;
            if (tween.delay_ > 0.0f) continue;
            // With 0.1 s of delay left and a 0.25 s frame, the delay drops to -0.15 and the tween
            // gets the remaining 0.15 s.
            dt = -tween.delay_;  // the part of this frame after the delay
            tween.delay_ = 0.0f;
        }
        if (!tween.begun_) {
            tween.begun_ = true;
            if (tween.begin_) tween.begin_();
        }
        tween.elapsed_ += dt;
        // Tested before the division below, so a duration of 0 never reaches it.
        if (tween.elapsed_ >= tween.duration_) {
            Finish(tween);
            continue;
        }
        tween.apply_(Evaluate(tween.ease_, tween.elapsed_ / tween.duration_));
    }
    // Erasing waits until here because indices and references into the list are in use during the
    // loop.
    std::erase_if(tweens_, [](const auto& t) { return t->dead_; });
}

}  // namespace cadence
