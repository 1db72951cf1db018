#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace cadence {

// A particle emitter as gameplay drives it (play, stop, clear); the render back end
// simulates and draws `effect`.
class ParticleSystem : public Component {
public:
    std::string effect;  // particle effect asset
    bool playOnAwake = true;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    void Clear() { ++clears_; }
    bool isPlaying() const { return playing_; }
    int clearCount() const { return clears_; }

    // The particle systems of `root` and its descendants.
    static std::vector<Handle<ParticleSystem>> Below(const GameObject& root, bool includeInactive) {
        std::vector<ParticleSystem*> found;
        root.GetComponentsInChildren(found, includeInactive);
        return {found.begin(), found.end()};
    }

protected:
    void OnEnable() override { playing_ = playOnAwake; }

private:
    bool playing_ = false;
    int clears_ = 0;
};

}  // namespace cadence
