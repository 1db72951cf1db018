/*
 * Finds contacts between moving spheres and trigger volumes once per frame and tells the listeners
 * on both objects. Volumes and bodies register themselves when enabled and unregister when
 * disabled. Step sorts the volumes by z, tests each body's path against those in range, compares
 * the contacts with touching_ from the previous step, and only then calls listeners, exits of
 * earlier contacts before new entries. Contacts are held as ids and handles during the callbacks,
 * since a listener may destroy objects.
 */
#include "platform/Triggers.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace cadence {

void TriggerVolume::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    const Transform& t = gameObject().transform();
    const glm::vec3 c = t.TransformPoint(center);
    const glm::vec3 scale = glm::abs(t.lossyScale());
    // A sphere takes the largest axis scale and so stays a sphere: radius 0.5 under scale (1, 2,
    // -3) gives 1.5 on each axis. The absolute scale keeps a mirrored object from swapping min and
    // max.
    const glm::vec3 half = shape == Shape::Box
                               ? size * scale * 0.5f
                               : glm::vec3(radius * std::max({scale.x, scale.y, scale.z}));
    min = c - half;
    max = c + half;
}

bool TriggerVolume::Contains(const glm::vec3& point, float bodyRadius) const {
    glm::vec3 min, max;
    WorldBounds(min, max);
    if (shape == Shape::Sphere) {
        // The bounds of a sphere are a cube, so its centre and radius can be read back from them;
        // any axis would do for the width.
        const glm::vec3 c = (min + max) * 0.5f;
        const float r = (max.x - min.x) * 0.5f + bodyRadius;
        const glm::vec3 d = point - c;
        return glm::dot(d, d) <= r * r;
    }
    // Sphere against box: distance from the point to the box.
    const glm::vec3 nearest = glm::clamp(point, min, max);
    const glm::vec3 d = point - nearest;
    return glm::dot(d, d) <= bodyRadius * bodyRadius;
}

bool TriggerVolume::Crosses(const glm::vec3& from, const glm::vec3& to, float bodyRadius) const {
    // Without motion the sphere branch below would divide by a zero length.
    if (from == to) return Contains(to, bodyRadius);
    glm::vec3 min, max;
    WorldBounds(min, max);
    const glm::vec3 way = to - from;
    if (shape == Shape::Sphere) {
        const glm::vec3 c = (min + max) * 0.5f;
        const float r = (max.x - min.x) * 0.5f + bodyRadius;
        // Fraction of the way at which the body is nearest to the centre, clamped so that points
        // before the start or past the end do not count.
        const float t = std::clamp(glm::dot(c - from, way) / glm::dot(way, way), 0.0f, 1.0f);
        const glm::vec3 d = from + way * t - c;
        return glm::dot(d, d) <= r * r;
    }
    // The segment against the box grown by the radius (slabs), a little generous at corners.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = min[axis] - bodyRadius;
        const float hi = max[axis] + bodyRadius;
        // No motion along this axis: dividing would fail, and the body must already lie within the
        // slab.
        if (way[axis] == 0.0f) {
            if (from[axis] < lo || from[axis] > hi) return false;
            continue;
        }
        // Fractions of the way at which the two faces are reached: from 0 moving 10 with faces at
        // 2 and 4 gives 0.2 and 0.4. The box is hit if the intervals of the three axes overlap
        // within 0 to 1.
        float t0 = (lo - from[axis]) / way[axis];
        float t1 = (hi - from[axis]) / way[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

void TriggerVolume::OnEnable() {
    TriggerSystem::Current().volumes_.push_back(this);
}

// A contact still in touching_ is not dropped here; the next Step no longer finds the volume and
// treats the contact as left.
void TriggerVolume::OnDisable() {
    std::erase(TriggerSystem::Current().volumes_, this);
}

glm::vec3 TriggerBody::WorldCenter() const {
    return gameObject().transform().TransformPoint(center);
}

void TriggerBody::OnEnable() {
    // Forgets the old place, so a body enabled again elsewhere does not sweep across everything in
    // between.
    lastCenter_.reset();
    TriggerSystem::Current().bodies_.push_back(this);
}

void TriggerBody::OnDisable() {
    std::erase(TriggerSystem::Current().bodies_, this);
}

bool TriggerSystem::PairLess::operator()(const Pair& a, const Pair& b) const {
    auto key = [](const Pair& p) {
        return std::tuple(p.first.index, p.first.generation, p.second.index, p.second.generation);
    };
    return key(a) < key(b);
}

// Skips inactive or disabled components. The count is read again on each pass because a listener
// may add or remove components.
void TriggerSystem::Notify(GameObject& at, GameObject& other, bool enter) {
    for (std::size_t i = 0; i < at.componentCount(); ++i) {
        Component* c = at.component(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* listener = dynamic_cast<TriggerListener*>(c))
            enter ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
    }
}

void TriggerSystem::Step() {
    spans_.clear();
    for (TriggerVolume* v : volumes_) {
        glm::vec3 min, max;
        v->WorldBounds(min, max);
        spans_.push_back({min.z, max.z, v});
    }
    std::sort(spans_.begin(), spans_.end(),
              [](const Span& a, const Span& b) { return a.minZ < b.minZ; });
    // Bounds the search below: with a widest span of 4 and a near end at 10, a volume starting
    // before 6 must end before 10.
    float widest = 0.0f;
    for (const Span& s : spans_)
        widest = std::max(widest, s.maxZ - s.minZ);

    // Collect this frame's contacts first; callbacks may enable or disable volumes.
    struct Entry {
        Handle<TriggerVolume> volume;
        Handle<TriggerBody> body;
        bool passed;  // crossed on the way and already left
    };
    std::vector<Entry> entered;
    std::set<Pair, PairLess> now;
    shapeTests_ = 0;
    for (TriggerBody* body : bodies_) {
        const glm::vec3 p = body->WorldCenter();
        const float r = body->radius;
        // On the first step, or after a jump longer than maxSweep, the path shrinks to the arrival
        // point and only Contains decides.
        const bool moved =
            body->lastCenter_ && glm::length(p - *body->lastCenter_) <= body->maxSweep;
        const glm::vec3 from = moved ? *body->lastCenter_ : p;
        body->lastCenter_ = p;
        const float nearZ = std::min(from.z, p.z) - r;
        const float farZ = std::max(from.z, p.z) + r;
        // Volumes starting after the far end cannot touch; those starting more than the
        // widest span before the near end cannot either.
        auto first = std::lower_bound(spans_.begin(), spans_.end(), nearZ - widest,
                                      [](const Span& s, float z) { return s.minZ < z; });
        for (auto it = first; it != spans_.end() && it->minZ <= farZ; ++it) {
            if (it->maxZ < nearZ) continue;
            ++shapeTests_;
            const bool inside = it->volume->Contains(p, r);
            if (!inside && !(moved && it->volume->Crosses(from, p, r))) continue;
            const Pair pair{it->volume->id(), body->id()};
            // A volume merely crossed is not remembered as touching. If it was touching before,
            // its absence here makes it an exit; otherwise it is queued as passed.
            if (inside) now.insert(pair);
            if (!touching_.contains(pair)) entered.push_back({it->volume, body, !inside});
        }
    }
    std::vector<std::pair<ObjectId, ObjectId>> left;
    for (const Pair& pair : touching_)
        if (!now.contains(pair)) left.push_back(pair);
    // Replaced before any callback runs, so the loops below work on finished lists.
    touching_ = std::move(now);

    // Exits first, so a frame that leaves one volume and enters the next reads in order.
    for (const auto& [volumeId, bodyId] : left) {
        auto* volume = static_cast<TriggerVolume*>(Object::Lookup(volumeId));
        auto* body = static_cast<TriggerBody*>(Object::Lookup(bodyId));
        if (!volume || !body) continue;
        Notify(volume->gameObject(), body->gameObject(), false);
        Notify(body->gameObject(), volume->gameObject(), false);
    }
    for (auto& [volume, body, passed] : entered) {
        // A passed volume gets its enter and exit in direct succession. The handles are checked
        // again before each call because the previous listener may have destroyed either side.
        for (const bool enter : {true, false}) {
            if (!enter && !passed) break;
            if (!volume || !body) break;
            Notify(volume->gameObject(), body->gameObject(), enter);
            if (volume && body) Notify(body->gameObject(), volume->gameObject(), enter);
        }
    }
}

}  // namespace cadence
