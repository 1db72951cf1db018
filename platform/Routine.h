#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace cadence {

// Waits a routine can co_await. Each resumes the routine on a later frame, never the frame
// it was entered in.
struct NextFrame {};
struct Seconds {  // scaled game time: frozen while the time scale is 0
    double seconds;
};
struct RealSeconds {  // unscaled time
    double seconds;
};
// GCC 12 destroys a capturing lambda twice when it is a temporary inside the co_await
// expression, so give a predicate that owns state a name first:
//   const Until loaded{[request] { return request->isDone(); }};
//   co_await loaded;
struct Until {
    std::function<bool()> predicate;
};

// A C++20 coroutine run frame by frame by the RoutineRunner. A routine may co_await another
// Routine, which runs to its end before the caller goes on.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        enum class Wait { None, Frame, Scaled, Real, Predicate, Child };

        Wait wait = Wait::None;
        double remaining = 0.0;
        std::uint64_t waitFrame = 0;  // frame the wait was entered in
        std::function<bool()> predicate;
        Handle child;
        std::exception_ptr failure;

        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(const Until& wait);

        struct ChildAwaiter {
            promise_type& parent;
            bool await_ready() const noexcept { return false; }
            // Runs the child at once; the caller only suspends if the child did.
            bool await_suspend(Handle) noexcept;
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine child);

    private:
        void Enter(Wait kind);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Resumes h if its wait is over, recursing into an awaited child first. Returns true
    // once h has finished (normally or by an exception, which is logged).
    static bool Advance(Handle h);
    // Runs h up to its next wait; true once it has finished.
    static bool Resume(Handle h);

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace cadence
