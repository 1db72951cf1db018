#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/CurrentInstance.h"
#include "platform/Object.h"
#include "platform/StringHash.h"

namespace cadence {

struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

// String-named messages delivered synchronously to the listeners registered when the
// message is sent. The only payload is an optional boolean. A listener with an owner is
// dropped once the owner is destroyed, so a forgotten unsubscribe cannot call a dead object.
class MessageBus : public CurrentInstance<MessageBus> {
public:
    using Callback = std::function<void(std::optional<bool>)>;

    ListenerId AddListener(std::string_view name, Callback callback, const Object* owner = nullptr);
    void RemoveListener(ListenerId id);
    void RemoveListeners(const Object* owner);

    void Send(std::string_view name, std::optional<bool> payload = std::nullopt);
    // Delivers after `delay` seconds of scaled game time (to the listeners of that moment).
    // A send with an owner is dropped if the owner is destroyed (or its pooled life ends)
    // first.
    void SendDelayed(std::string_view name, double delay,
                     std::optional<bool> payload = std::nullopt, const Object* owner = nullptr);

    std::size_t listenerCount(std::string_view name) const;

    // Delivers delayed messages that are due; called once per frame by the engine.
    void Tick(float scaledDt);

private:
    struct Listener {
        ListenerId id;
        Callback callback;
        Handle<const Object> owner;
        bool owned = false;
        bool removed = false;
    };
    struct Delayed {
        std::string name;
        double remaining;
        std::optional<bool> payload;
        Handle<const Object> owner;
        bool owned = false;
    };
    using ListenerList = std::vector<Listener>;

    void Prune(ListenerList& list);

    std::unordered_map<std::string, ListenerList, StringHash, std::equal_to<>> listeners_;
    std::vector<Delayed> delayed_;
    std::uint64_t nextId_ = 1;
    int delivering_ = 0;
};

}  // namespace cadence
