/*
 * Keeps what a coroutine is waiting for in its promise and resumes it when that wait is over. A
 * co_await passes through await_transform, which records the kind of wait and the current frame.
 * Advance, called on the outermost routine, checks that record, and Resume runs the body to its
 * next suspension. An awaited child belongs to its parent's promise, so a nest of routines is a
 * chain that Advance walks from the outside in.
 */
#include "platform/Routine.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace cadence {

void Routine::promise_type::Enter(Wait kind) {
    wait = kind;
    waitFrame = Time::frameCount();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    Enter(Wait::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds w) {
    Enter(Wait::Scaled);
    remaining = w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds w) {
    Enter(Wait::Real);
    remaining = w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Until& w) {
    Enter(Wait::Predicate);
    predicate = w.predicate;
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    Enter(Wait::Child);
    // Release hands the coroutine frame to this promise, which must destroy it: when the child
    // ends, or in the destructor if the parent is dropped first.
    this->child = child.Release();
    return ChildAwaiter{*this};
}

// Returning false lets the caller go straight on, so a child that never waits costs no frame. An
// empty child suspends the caller until the next Advance, which finds nothing to run and resumes
// it.
bool Routine::promise_type::ChildAwaiter::await_suspend(Handle) noexcept {
    if (!parent.child || !Resume(parent.child)) return true;
    parent.child.destroy();
    parent.child = {};
    parent.wait = Wait::None;
    return false;
}

// A finished coroutine stays suspended at its end, so its promise can still be read here; whoever
// holds the handle must destroy it. A failure is logged and dropped, so a parent carries on after
// a failed child as after a normal one.
bool Routine::Resume(Handle h) {
    h.resume();
    if (!h.done()) return false;
    promise_type& p = h.promise();
    if (p.failure) {
        try {
            std::rethrow_exception(p.failure);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine failed: ") + e.what());
        } catch (...) {
            Log::Error("routine failed with an unknown exception");
        }
        p.failure = nullptr;
    }
    return true;
}

bool Routine::Advance(Handle h) {
    promise_type& p = h.promise();
    if (h.done()) return true;
    if (p.wait == promise_type::Wait::Child) {
        // The child applies its own frame check. Once it ends, the parent resumes in the same
        // call, without losing a frame.
        if (p.child && !Advance(p.child)) return false;
        if (p.child) p.child.destroy();
        p.child = {};
        return Resume(h);
    }
    // A wait entered in frame 10 is first tested in frame 11, even if Advance runs again during
    // frame 10.
    if (p.waitFrame >= Time::frameCount()) return false;
    switch (p.wait) {
        case promise_type::Wait::None:
        case promise_type::Wait::Frame:
        case promise_type::Wait::Child:
            break;
        case promise_type::Wait::Scaled:
            // With 0.05 seconds to wait and steps of 0.02, the remainder goes 0.03, 0.01, -0.01,
            // and the routine resumes on the third step.
            p.remaining -= Time::deltaTime();
            if (p.remaining > 0.0) return false;
            break;
        case promise_type::Wait::Real:
            p.remaining -= Time::unscaledDeltaTime();
            if (p.remaining > 0.0) return false;
            break;
        case promise_type::Wait::Predicate:
            if (!p.predicate()) return false;
            // Dropped before resuming, so captured state is released and the body is free to set a
            // new predicate.
            p.predicate = nullptr;
            break;
    }
    return Resume(h);
}

}  // namespace cadence
