/*
 * Tracks whether a component is live and tells the world and the hooks only when that changes.
 * SetEnabled stores the flag, then Refresh compares the wanted state with live_.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace cadence {

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isBeingDestroyed() const {
    return destroyRequested_ || destroyed_ || (owner_ && owner_->isDestroying());
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    if (!owner_) return;  // not attached yet (a template being built)
    const bool shouldBeLive = enabled_ && !destroyed_ && owner_->activeInHierarchy();
    if (shouldBeLive == live_) return;
    World& world = owner_->scene().world();
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) re-enters Refresh,
    // sees live_ true and is delisted properly.
    live_ = shouldBeLive;
    if (live_) {
        world.Enlist(this);
        OnEnable();
    } else {
        world.Delist(this);
        OnDisable();
    }
}

}  // namespace cadence
