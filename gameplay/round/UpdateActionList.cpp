/*
 * Runs per-frame handlers from a snapshot, so they may change the list meanwhile.
 */
#include "gameplay/round/UpdateActionList.h"

#include <algorithm>

namespace cadence {

std::uint64_t UpdateActionList::Add(Action action) {
    const std::uint64_t id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(action)}));
    return id;
}

void UpdateActionList::Remove(std::uint64_t id) {
    // The flag reaches a snapshot in progress; erasing changes only entries_.
    for (auto& entry : entries_)
        if (entry->id == id) entry->removed = true;
    std::erase_if(entries_, [id](const auto& e) { return e->id == id; });
}

void UpdateActionList::Invoke(float dt) {
    // Shared ownership keeps a handler alive even if it removes itself while running.
    running_.assign(entries_.begin(), entries_.end());
    for (const auto& entry : running_)
        if (!entry->removed) entry->action(dt);
    running_.clear();
}

}  // namespace cadence
