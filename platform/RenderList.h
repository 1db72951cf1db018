#pragma once

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace cadence {

class Camera;
class GameObject;
class World;

// What one frame draws, gathered from the scene tree: an instance per visible mesh renderer,
// grouped by mesh so that each group is one instanced draw however many objects it holds.
class RenderList {
public:
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;     // "_Color": base colour and opacity
        glm::vec4 emission;  // "_EmissionColor": light of its own, and the glow
        // "_SpecColor": specular strength (x) and gloss (y); "_Reflectivity" (z): how much
        // of the mirror image of a reflection probe shows
        glm::vec4 surface;
    };
    struct Batch {
        std::string mesh;
        // Those rising above the mirror height first: the first `mirrored` of them.
        std::vector<Instance> opaque;
        std::vector<Instance> transparent;  // sorted far to near
        std::size_t mirrored = 0;
    };
    // A soft round shadow on the ground under a caster: centre and radius.
    struct Shadow {
        glm::vec3 centre;
        float radius;
        float strength;
    };

    // A mesh's bounds in its own space: the box's centre and half size, and the radius of
    // the sphere about that centre that holds it.
    struct Bounds {
        glm::vec3 centre{0.0f};
        glm::vec3 halfSize{0.0f};
        float radius = 1.0f;
    };
    using MeshBounds = std::function<Bounds(const std::string& mesh)>;

    // Everything `camera` sees in `world`: active objects on its layers whose bounds reach
    // into the view. Opaque instances whose bounds rise above `mirrorAbove` come first in
    // their batch (what a mirror in the ground can show). Batches keep their slots from frame
    // to frame, so nothing is allocated once the scene has been seen.
    void Collect(const World& world, const Camera& camera, float aspect, const MeshBounds& bounds,
                 float mirrorAbove = kNoMirror);

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Shadow>& shadows() const { return shadows_; }
    glm::mat4 view() const { return view_; }
    glm::mat4 projection() const { return projection_; }
    glm::vec3 eye() const { return eye_; }
    std::size_t instanceCount() const;

    // The height of the ground shadows lie on.
    static constexpr float kGroundHeight = 0.005f;
    // A mirror height nothing rises above.
    static constexpr float kNoMirror = 1e30f;

private:
    void Walk(const GameObject& object, const glm::mat4& parent, const Camera& camera,
              const MeshBounds& bounds);
    Batch& BatchFor(const std::string& mesh);

    std::vector<Batch> batches_;
    std::unordered_map<std::string, std::size_t> slots_;
    std::vector<Shadow> shadows_;
    glm::mat4 view_{1.0f};
    glm::mat4 projection_{1.0f};
    glm::mat4 viewProjection_{1.0f};
    glm::vec3 eye_{0.0f};
    float farClip_ = 0;
};

}  // namespace cadence
