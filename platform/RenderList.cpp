/*
 * Gathers what one frame draws. Collect empties the previous frame's lists, stores the camera's
 * matrices and walks each scene from its roots; Walk culls objects and files their instances under
 * a batch per mesh, along with shadows and particles. Only then are transparent instances sorted
 * and opaque ones split by mirror height, since both need the full lists.
 */
#include "platform/RenderList.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace cadence {
namespace {

// Drops instances wholly outside the view volume (a bounding sphere test in clip space).
bool InView(const glm::mat4& viewProjection, const glm::mat4& model,
            const RenderList::Bounds& bounds, float farClip) {
    const glm::vec3 centre(model * glm::vec4(bounds.centre, 1.0f));
    // The largest axis scale keeps the sphere around a mesh that is stretched unevenly.
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    const float radius = bounds.radius * scale;
    const glm::vec4 clip = viewProjection * glm::vec4(centre, 1.0f);
    // Under a perspective projection w is the distance in front of the eye. With radius 1, a
    // centre at w -2 is dropped as wholly behind, while one at -0.5 stays.
    if (clip.w < -radius || clip.w - radius > farClip) return false;
    const float margin = radius * 2.0f + 0.05f * clip.w;
    return std::abs(clip.x) <= clip.w + margin && std::abs(clip.y) <= clip.w + margin;
}

// The height of the top of a mesh's box placed by `model`.
float TopHeight(const glm::mat4& model, const RenderList::Bounds& bounds) {
    const float centre = (model * glm::vec4(bounds.centre, 1.0f)).y;
    // Each box axis adds the size of its vertical share. A box of half size 1 turned 45 degrees
    // about z reaches 0.707 + 0.707 = 1.414 above its centre.
    return centre + std::abs(model[0].y) * bounds.halfSize.x +
           std::abs(model[1].y) * bounds.halfSize.y + std::abs(model[2].y) * bounds.halfSize.z;
}

float ViewDepth(const glm::mat4& view, const RenderList::Instance& i) {
    return -(view * i.model[3]).z;
}

}  // namespace

void RenderList::Collect(const World& world, const Camera& camera, float aspect,
                         const MeshBounds& bounds, float mirrorAbove) {
    // slots_ holds indexes into batches_, so batches are emptied but never removed or reordered. A
    // mesh no longer seen leaves an empty batch.
    for (Batch& batch : batches_) {
        batch.opaque.clear();
        batch.transparent.clear();
    }
    shadows_.clear();
    // Walk culls against these members, so they must be set before it runs.
    view_ = camera.View();
    projection_ = camera.Projection(aspect);
    viewProjection_ = projection_ * view_;
    eye_ = camera.transform().position();
    farClip_ = camera.farClip;
    for (std::size_t s = 0; s < world.sceneCount(); ++s) {
        const Scene& scene = world.scene(s);
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            Walk(*scene.root(i), glm::mat4(1.0f), camera, bounds);
    }
    for (Batch& batch : batches_) {
        std::sort(batch.transparent.begin(), batch.transparent.end(),
                  [this](const Instance& a, const Instance& b) {
                      // Far instances come first so that nearer ones blend over them.
                      return ViewDepth(view_, a) > ViewDepth(view_, b);
                  });
        if (mirrorAbove >= kNoMirror || batch.opaque.empty()) {
            // Batches outlive the frame, so an old count has to be reset here.
            batch.mirrored = 0;
            continue;
        }
        const Bounds box = bounds(batch.mesh);
        const auto below = std::partition(
            batch.opaque.begin(), batch.opaque.end(),
            [&](const Instance& i) { return TopHeight(i.model, box) > mirrorAbove; });
        batch.mirrored = static_cast<std::size_t>(below - batch.opaque.begin());
    }
}

void RenderList::Walk(const GameObject& object, const glm::mat4& parent, const Camera& camera,
                      const MeshBounds& bounds) {
    // An inactive object hides its whole subtree, whereas one on an unseen layer is only skipped
    // itself: its children are still walked.
    if (!object.activeSelf()) return;
    const glm::mat4 model = parent * object.transform().LocalMatrix();
    if (camera.Sees(object.layer())) {
        const MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
        if (renderer && renderer->enabled() && renderer->drawn() &&
            InView(viewProjection_, model, bounds(renderer->mesh), farClip_)) {
            const Material& material = renderer->drawnMaterial();
            glm::vec4 surface = material.HasProperty("_SpecColor")
                                    ? material.GetColor("_SpecColor")
                                    : glm::vec4(0.12f, 0.2f, 0.0f, 0.0f);
            // Reflectivity replaces whatever third component "_SpecColor" had.
            surface.z = material.GetColor("_Reflectivity").x;
            const Instance instance{model, material.GetColor("_Color"),
                                    material.GetColor("_EmissionColor"), surface};
            Batch& batch = BatchFor(renderer->mesh);
            (instance.color.a < 0.999f ? batch.transparent : batch.opaque).push_back(instance);
            if (renderer->castShadow) {
                const glm::vec3 centre(model[3]);
                // The shadow widens and fades with height. At scale 1 and height 2 the radius is
                // 0.71 and the strength 0.5; from height 4 up the strength is 0.
                const float height = std::max(0.0f, centre.y - kGroundHeight);
                const float size = glm::length(glm::vec3(model[0]));
                shadows_.push_back({glm::vec3(centre.x, kGroundHeight, centre.z),
                                    size * (0.55f + 0.08f * height),
                                    std::clamp(1.0f - height * 0.25f, 0.0f, 1.0f)});
            }
        }
        if (const ParticleSystem* particles = object.GetComponent<ParticleSystem>();
            particles && !particles->particles().empty()) {
            Batch& batch = BatchFor(particles->mesh());
            for (const ParticleSystem::Particle& p : particles->particles()) {
                // Particle positions are already in world space, so `model` is not applied. The
                // diagonal matrix sets the size, and its last column is then replaced by the
                // position.
                glm::mat4 m(p.size);
                m[3] = glm::vec4(p.position, 1.0f);
                batch.transparent.push_back({m, p.color, p.color, glm::vec4(0.0f)});
            }
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Walk(*object.child(i), model, camera, bounds);
}

RenderList::Batch& RenderList::BatchFor(const std::string& mesh) {
    // The current size is the index a new batch is about to get. Adding a batch may move the
    // others, so a returned reference is good only until the next call that adds one.
    const auto [it, added] = slots_.try_emplace(mesh, batches_.size());
    if (added) batches_.push_back({mesh, {}, {}, 0});
    return batches_[it->second];
}

std::size_t RenderList::instanceCount() const {
    std::size_t count = 0;
    for (const Batch& batch : batches_)
        count += batch.opaque.size() + batch.transparent.size();
    return count;
}

}  // namespace cadence
