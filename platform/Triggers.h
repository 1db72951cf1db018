#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/CurrentInstance.h"
#include "platform/Object.h"

namespace cadence {

class TriggerBody;
class TriggerVolume;

// Implemented by components that want to hear about contacts on their object. A volume's
// object hears of bodies entering it; a body's object hears of the volumes it enters.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(GameObject& other) = 0;
    virtual void OnTriggerExit(GameObject& /*other*/) {}
};

// A fixed trigger shape on the road (coins, items, barriers, the end-of-road box). Boxes are
// axis-aligned in the world: their size follows the object's scale but not its rotation.
class TriggerVolume : public Component {
public:
    enum class Shape { Box, Sphere };

    Shape shape = Shape::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full extent
    float radius = 0.5f;   // sphere

    // World-space bounds of the shape (for a sphere, its bounding box).
    void WorldBounds(glm::vec3& min, glm::vec3& max) const;
    bool Contains(const glm::vec3& point, float bodyRadius) const;
    // Whether a body of that radius touches the shape anywhere on its way from `from` to `to`.
    bool Crosses(const glm::vec3& from, const glm::vec3& to, float bodyRadius) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The moving collider (the ball): a sphere tested against the volumes near it.
class TriggerBody : public Component {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    // The longest way between two frames that is swept as motion; a longer one is a placement
    // (a new start, a revive), which touches only what lies where the body arrives.
    float maxSweep = 10.0f;

    glm::vec3 WorldCenter() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TriggerSystem;
    // Where the last step found the body; none before its first step of this life.
    std::optional<glm::vec3> lastCenter_;
};

// Tests every body against the volumes whose z range its way since the last frame overlaps,
// once per frame after the updates, and reports entries and exits: a volume crossed between
// two frames is entered (and left) however far the frame stepped. Volumes are sorted along the road
// (z) each frame so a long road costs only the volumes near the ball.
class TriggerSystem : public CurrentInstance<TriggerSystem> {
public:
    void Step();
    std::size_t volumeCount() const { return volumes_.size(); }
    // Shape tests made by the last Step (a measure of how local the search is).
    std::size_t lastShapeTests() const { return shapeTests_; }

private:
    friend class TriggerVolume;
    friend class TriggerBody;

    struct Span {
        float minZ;
        float maxZ;
        TriggerVolume* volume;
    };
    using Pair = std::pair<ObjectId, ObjectId>;  // volume, body
    struct PairLess {
        bool operator()(const Pair& a, const Pair& b) const;
    };

    static void Notify(GameObject& at, GameObject& other, bool enter);

    std::vector<TriggerVolume*> volumes_;
    std::vector<TriggerBody*> bodies_;
    std::vector<Span> spans_;
    std::set<Pair, PairLess> touching_;
    std::size_t shapeTests_ = 0;
};

}  // namespace cadence
