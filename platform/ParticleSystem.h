#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace cadence {

// A particle emitter: Play() throws a burst (and keeps emitting at the effect's rate while
// playing), Stop() ends emission and lets live particles fade, Clear() removes them. The
// effect asset "Particles/<effect>" sets the look:
//   {"count": 24, "rate": 0, "speed": [2, 5], "lifetime": [0.4, 0.9], "size": [0.08, 0.2],
//    "color": [r, g, b, a], "gravity": -6, "spread": 1, "mesh": "spark"}
// Particles live in world space and are drawn by the renderer as glowing instances.
class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec4 color;
        float size;
        float age;
        float lifetime;
    };

    std::string effect;  // particle effect asset
    bool playOnAwake = true;
    // Speed along world z that every live particle drifts at on top of its own velocity
    // (units per second).
    float velocityOverLifetimeZ = 0;

    void Play();
    void Stop() { playing_ = false; }
    void Clear();
    // Runs `seconds` of the effect at once (emission and particle motion), in short steps.
    void Simulate(float seconds);
    bool isPlaying() const { return playing_; }
    int clearCount() const { return clears_; }
    const std::vector<Particle>& particles() const { return particles_; }
    const std::string& mesh() const { return look_.mesh; }

    // The particle systems of `root` and its descendants.
    static std::vector<Handle<ParticleSystem>> Below(const GameObject& root, bool includeInactive) {
        std::vector<ParticleSystem*> found;
        root.GetComponentsInChildren(found, includeInactive);
        return {found.begin(), found.end()};
    }

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    struct Look {
        int count = 16;
        float rate = 0;
        glm::vec2 speed{1.5f, 4.0f};
        glm::vec2 lifetime{0.4f, 0.8f};
        glm::vec2 size{0.06f, 0.16f};
        glm::vec4 color{1.0f, 0.9f, 0.6f, 1.0f};
        float gravity = -6;
        float spread = 1;  // 0: straight up, 1: the whole upper half
        std::string mesh = "spark";
    };
    void LoadLook();
    void Emit(int count);
    void Advance(float dt);

    Look look_;
    std::optional<std::string> loadedEffect_;  // the effect `look_` was read for
    bool playing_ = false;
    int clears_ = 0;
    float pending_ = 0;  // fraction of a particle owed by the emission rate
    std::vector<Particle> particles_;
    std::minstd_rand random_{7};
};

}  // namespace cadence
