/*
 * Keeps listeners in one list per message name and calls them synchronously, in order of
 * registration. Removing a listener marks its entry, and Prune erases marked entries only when no
 * Send is running, since callbacks may add, remove and send in the middle of a walk. Delayed
 * messages wait in their own queue until Tick finds them due and passes them to Send.
 */
#include "platform/MessageBus.h"

#include <algorithm>
#include <iterator>

namespace cadence {

ListenerId MessageBus::AddListener(std::string_view name, Callback callback, const Object* owner) {
    const ListenerId id{nextId_++};
    auto it = listeners_.find(name);
    if (it == listeners_.end()) it = listeners_.emplace(std::string(name), ListenerList{}).first;
    // Listeners of objects gone since the last send would otherwise pile up here.
    Prune(it->second);
    // Ownership is stored apart from the handle, because a handle to a destroyed owner looks the
    // same as having none.
    it->second.push_back(
        Listener{id, std::move(callback), Handle<const Object>(owner), owner != nullptr, false});
    return id;
}

void MessageBus::RemoveListener(ListenerId id) {
    for (auto& [name, list] : listeners_) {
        for (Listener& l : list)
            if (l.id.value == id.value) l.removed = true;
        Prune(list);
    }
}

void MessageBus::RemoveListeners(const Object* owner) {
    for (auto& [name, list] : listeners_) {
        for (Listener& l : list)
            if (l.owned && l.owner.id() == owner->id()) l.removed = true;
        Prune(list);
    }
}

void MessageBus::Prune(ListenerList& list) {
    // Entries stay in place while a delivery may be walking the list.
    if (delivering_ > 0) return;
    std::erase_if(list, [](const Listener& l) { return l.removed || (l.owned && !l.owner); });
}

void MessageBus::Send(std::string_view name, std::optional<bool> payload) {
    auto it = listeners_.find(name);
    if (it == listeners_.end()) return;
    // References to map values survive rehashing, so this stays valid when a callback registers
    // under a new name.
    ListenerList& list = it->second;
    // Counted, since a callback may call Send itself: the inner call drops 2 back to 1 and its
    // Prune still does nothing.
    ++delivering_;
    // Only those registered now; a listener removed by an earlier one is skipped.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].removed ||
            (list[i].owned && (!list[i].owner || list[i].owner->isBeingDestroyed())))
            continue;
        // Copy: the callback may add listeners to this list and move its storage.
        const Callback callback = list[i].callback;
        callback(payload);
    }
    --delivering_;
    Prune(list);
}

void MessageBus::SendDelayed(std::string_view name, double delay, std::optional<bool> payload,
                             const Object* owner) {
    delayed_.push_back(
        Delayed{std::string(name), delay, payload, Handle<const Object>(owner), owner != nullptr});
}

std::size_t MessageBus::listenerCount(std::string_view name) const {
    auto it = listeners_.find(name);
    if (it == listeners_.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(),
                      [](const Listener& l) { return !l.removed && (!l.owned || l.owner); }));
}

void MessageBus::Tick(float scaledDt) {
    if (delayed_.empty()) return;
    // Due messages leave the queue before the first is sent, because a callback may call
    // SendDelayed and grow delayed_.
    std::vector<Delayed> due;
    for (Delayed& d : delayed_)
        d.remaining -= scaledDt;
    // Stable, so messages due in one tick go out in queueing order: with delays 0.5 then 0.1 and a
    // tick of 1.0, the 0.5 one is sent first.
    auto firstDue = std::stable_partition(delayed_.begin(), delayed_.end(),
                                          [](const Delayed& d) { return d.remaining > 0.0; });
    std::move(firstDue, delayed_.end(), std::back_inserter(due));
    delayed_.erase(firstDue, delayed_.end());
    for (const Delayed& d : due)
        if (!d.owned || (d.owner && !d.owner->isBeingDestroyed())) Send(d.name, d.payload);
}

}  // namespace cadence
