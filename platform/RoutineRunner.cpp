/*
 * Owns the frames of started routines and advances each live one per Tick. Start runs a routine at
 * once and lists it only if it is still waiting. Stopping, finishing or losing the owner merely
 * marks an entry; RemoveStopped, at the end of Tick, is where listed frames are destroyed. This
 * lets a routine stop itself or start others while it runs.
 */
#include "platform/RoutineRunner.h"

#include <algorithm>

namespace cadence {

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_)
        e.handle.destroy();
}

RoutineId RoutineRunner::Start(Routine routine, const Object* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const RoutineId id{nextId_++};
    if (Routine::Resume(h)) {
        h.destroy();
        // The id is valid though the routine is already over; IsRunning reports false for it.
        return id;
    }
    // Whether there was an owner is stored apart from the handle, so Tick can tell a destroyed
    // owner from none at all.
    entries_.push_back(Entry{h, Handle<const Object>(owner), owner != nullptr, false, id});
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) {
            // Only marked, because the caller may be this very routine, whose frame must not be
            // destroyed while it executes.
            e.stopped = true;
            hasStopped_ = true;
        }
    }
}

// The owner must not be null: its id is read for the comparison.
void RoutineRunner::StopAll(const Object* owner) {
    for (Entry& e : entries_) {
        if (e.owned && e.owner.id() == owner->id()) {
            e.stopped = true;
            hasStopped_ = true;
        }
    }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

std::size_t RoutineRunner::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineRunner::Tick() {
    // Routines started during this walk were run once already and wait for the next frame.
    const std::size_t count = entries_.size();
    // Walks by index because Start may append and reallocate; entries are not removed during the
    // walk, so an index keeps its meaning.
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        if (entries_[i].owned && (!entries_[i].owner || entries_[i].owner->isBeingDestroyed())) {
            entries_[i].stopped = true;
            hasStopped_ = true;
            continue;
        }
        // Copy the handle: the routine may start others, which can move entries_.
        const Routine::Handle h = entries_[i].handle;
        if (Routine::Advance(h)) {
            entries_[i].stopped = true;
            hasStopped_ = true;
        }
    }
    if (hasStopped_) RemoveStopped();
}

void RoutineRunner::RemoveStopped() {
    // Destroying a frame may run destructors that stop further routines; collect first.
    std::vector<Routine::Handle> dead;
    std::erase_if(entries_, [&dead](const Entry& e) {
        if (e.stopped) dead.push_back(e.handle);
        return e.stopped;
    });
    // Cleared before the frames are destroyed: a destructor that stops another routine sets it
    // again, and the next Tick removes that one.
    hasStopped_ = false;
    for (Routine::Handle h : dead)
        h.destroy();
}

}  // namespace cadence
