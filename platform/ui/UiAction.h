#pragma once

#include <functional>
#include <vector>

namespace cadence {

// The callbacks of a widget event (a button's click, a slider's new value). Listeners run
// in the order they were added; one added while the event runs joins from the next time.
template <class... Args>
class UiAction {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // A copy: a listener may add listeners or clear them (a screen rebinding its buttons).
        const std::vector<Listener> current = listeners_;
        for (const Listener& listener : current)
            if (listener) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace cadence
