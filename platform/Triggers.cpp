#include "platform/Triggers.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace cadence {

void TriggerVolume::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    const Transform& t = gameObject().transform();
    const glm::vec3 c = t.TransformPoint(center);
    const glm::vec3 scale = glm::abs(t.lossyScale());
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

void TriggerVolume::OnEnable() {
    TriggerSystem::Current().volumes_.push_back(this);
}

void TriggerVolume::OnDisable() {
    std::erase(TriggerSystem::Current().volumes_, this);
}

glm::vec3 TriggerBody::WorldCenter() const {
    return gameObject().transform().TransformPoint(center);
}

void TriggerBody::OnEnable() {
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
    float widest = 0.0f;
    for (const Span& s : spans_)
        widest = std::max(widest, s.maxZ - s.minZ);

    // Collect this frame's contacts first; callbacks may enable or disable volumes.
    std::vector<std::pair<Handle<TriggerVolume>, Handle<TriggerBody>>> entered;
    std::set<Pair, PairLess> now;
    shapeTests_ = 0;
    for (TriggerBody* body : bodies_) {
        const glm::vec3 p = body->WorldCenter();
        const float r = body->radius;
        // Volumes starting after p.z + r cannot touch; those starting more than the widest
        // span before it cannot either.
        auto first = std::lower_bound(spans_.begin(), spans_.end(), p.z - r - widest,
                                      [](const Span& s, float z) { return s.minZ < z; });
        for (auto it = first; it != spans_.end() && it->minZ <= p.z + r; ++it) {
            if (it->maxZ < p.z - r) continue;
            ++shapeTests_;
            if (!it->volume->Contains(p, r)) continue;
            const Pair pair{it->volume->id(), body->id()};
            now.insert(pair);
            if (!touching_.contains(pair)) entered.emplace_back(it->volume, body);
        }
    }
    std::vector<std::pair<ObjectId, ObjectId>> left;
    for (const Pair& pair : touching_)
        if (!now.contains(pair)) left.push_back(pair);
    touching_ = std::move(now);

    // Exits first, so a frame that leaves one volume and enters the next reads in order.
    for (const auto& [volumeId, bodyId] : left) {
        auto* volume = static_cast<TriggerVolume*>(Object::Lookup(volumeId));
        auto* body = static_cast<TriggerBody*>(Object::Lookup(bodyId));
        if (!volume || !body) continue;
        Notify(volume->gameObject(), body->gameObject(), false);
        Notify(body->gameObject(), volume->gameObject(), false);
    }
    for (auto& [volume, body] : entered) {
        if (!volume || !body) continue;
        Notify(volume->gameObject(), body->gameObject(), true);
        if (volume && body) Notify(body->gameObject(), volume->gameObject(), true);
    }
}

}  // namespace cadence
