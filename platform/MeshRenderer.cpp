/*
 * Resolves material names to shared materials and makes per-renderer copies on demand, which
 * drawnMaterial() prefers over the shared one.
 */
#include "platform/MeshRenderer.h"

namespace cadence {

std::shared_ptr<Material> MeshRenderer::sharedMaterial(std::size_t i) const {
    return Material::Shared(materials.at(i));
}

std::shared_ptr<Material> MeshRenderer::material(std::size_t i) {
    if (own_.size() < materials.size()) own_.resize(materials.size());
    auto& own = own_.at(i);
    if (!own) own = std::make_shared<Material>(*sharedMaterial(i));
    return own;
}

const Material& MeshRenderer::drawnMaterial() const {
    if (!own_.empty() && own_.front()) return *own_.front();
    // Looked up again when materials[0] no longer names the cached material.
    if (!shared_ || shared_->name() != materials.front()) shared_ = sharedMaterial(0);
    return *shared_;
}

}  // namespace cadence
