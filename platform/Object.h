#pragma once

#include <cstdint>

namespace cadence {

// Identity of a live engine object: a slot and the generation of its occupant. A slot is
// reused by later objects with a higher generation, so an old id never names a new object.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool operator==(const ObjectId&) const = default;
};

// Base of everything a handle can point at (scene objects and their components).
// Objects register themselves on construction and unregister on destruction; main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // True from the moment destruction is requested until the object is gone.
    virtual bool isBeingDestroyed() const { return false; }

    // Gives this object a fresh id, so every handle taken before no longer reaches it, nor
    // anything registered under the old id (listeners, routines, tweens, delayed sends).
    // Used when a pooled object's life ends.
    void Reissue();

    // The live object with this id, or nullptr when it is gone.
    static Object* Lookup(ObjectId id);

private:
    ObjectId id_;
};

// A reference that survives across frames: it yields nullptr once its object is destroyed
// (or recycled by the pool) instead of dangling. A handle to a const object hands back a const
// pointer: Handle<const T> for read-only references.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : id_(object ? object->id() : ObjectId{}) {}  // NOLINT: implicit

    T* Get() const { return static_cast<T*>(Object::Lookup(id_)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

    bool operator==(const Handle&) const = default;

private:
    ObjectId id_;
};

}  // namespace cadence
