#pragma once

#include <cstdint>
#include <vector>

#include "platform/CurrentInstance.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace cadence {

// Names a started routine so it can be stopped; stays harmless after the routine ends.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

// Runs routines on the main thread, once per frame, after Update. A routine with an owner
// stops when the owner is destroyed.
class RoutineRunner : public CurrentInstance<RoutineRunner> {
public:
    RoutineRunner() = default;
    ~RoutineRunner();

    // Runs the routine up to its first wait at once, then frame by frame.
    RoutineId Start(Routine routine, const Object* owner = nullptr);
    void Stop(RoutineId id);
    void StopAll(const Object* owner);
    bool IsRunning(RoutineId id) const;
    std::size_t count() const;

    void Tick();

private:
    struct Entry {
        Routine::Handle handle;
        Handle<const Object> owner;
        bool owned = false;
        bool stopped = false;
        RoutineId id;
    };
    void RemoveStopped();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool hasStopped_ = false;
};

}  // namespace cadence
