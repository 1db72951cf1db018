#pragma once

#include <cassert>

namespace cadence {

// Base for engine facilities that exist once at a time and are reached from game code
// without threading a reference through every call (the engine constructs them in order
// and destroys them in reverse).
template <class T>
class CurrentInstance {
public:
    static T& Current() {
        assert(current_ && "facility not constructed");
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }

protected:
    CurrentInstance() {
        assert(current_ == nullptr && "facility constructed twice");
        current_ = static_cast<T*>(this);
    }
    ~CurrentInstance() { current_ = nullptr; }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

private:
    static inline T* current_ = nullptr;
};

}  // namespace cadence
