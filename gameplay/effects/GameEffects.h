#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "platform/Object.h"

namespace cadence {

class GameObject;
class RoundContext;

// Effects from the round's preloaded effect templates, spawned from and given back to the
// pool. A missing template shows nothing.
class GameEffects {
public:
    // The names of the preloaded effects.
    static constexpr std::string_view kItem = "普通块特效";
    static constexpr std::string_view kTileLanding = "落地块特效";
    static constexpr std::string_view kRoadLanding = "落地特效";
    static constexpr std::string_view kAccent = "重音特效";
    static constexpr std::string_view kCoin = "金币获取特效";
    static constexpr std::string_view kRide = "长块角色特效";
    static constexpr std::string_view kBarrier = "障碍物死亡特效";
    static constexpr std::string_view kRoadWave = "长块道路音浪";
    static constexpr std::string_view kArrow = "箭头";

    // At the top of the scene, placed in the world.
    static GameObject* SpawnAt(const RoundContext& round, std::string_view name,
                               const glm::vec3& position, const glm::quat& rotation);
    // As a child of `parent` at its origin, unrotated, at unit scale (travels with it).
    static GameObject* SpawnOn(const RoundContext& round, std::string_view name,
                               GameObject& parent);
    // Gives the effect back to the pool (if both still exist) and forgets it.
    static void Recycle(Handle<GameObject>& effect);
};

}  // namespace cadence
