/*
 * Maps ids to live objects through one slot table for the whole process. Constructing an object
 * claims a slot and destroying it frees the slot for reuse. Lookup yields the object only while
 * the id's generation matches the slot's, which is how a handle notices that its object is gone.
 */
#include "platform/Object.h"

#include <cassert>
#include <vector>

namespace cadence {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// Slot table shared by all objects of the process. Slot 0 is never used so that a
// default ObjectId is always empty.
class Registry {
public:
    Registry() : slots_(1) {}

    ObjectId Add(Object* object) {
        std::uint32_t index;
        if (free_.empty()) {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        } else {
            index = free_.back();
            free_.pop_back();
        }
        Slot& slot = slots_[index];
        slot.object = object;
        // A new slot goes from 0 to 1 here, so generation 0 is left to mean an empty id.
        ++slot.generation;
        return {index, slot.generation};
    }

    void Remove(ObjectId id) {
        assert(Lookup(id) != nullptr);
        slots_[id.index].object = nullptr;
        free_.push_back(id.index);
    }

    Object* Lookup(ObjectId id) const {
        if (!id || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() : id_(TheRegistry().Add(this)) {}

Object::~Object() {
    TheRegistry().Remove(id_);
}

void Object::Reissue() {
    // Add takes back the slot just freed, so only the generation changes: {5, 2} becomes {5, 3}.
    TheRegistry().Remove(id_);
    id_ = TheRegistry().Add(this);
}

Object* Object::Lookup(ObjectId id) {
    return TheRegistry().Lookup(id);
}

}  // namespace cadence
