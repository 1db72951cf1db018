/*
 * Turns an effect name into a pooled object: the round maps the name to a prefab path and the
 * current pool spawns it. SpawnAt and SpawnOn share that lookup and differ in parent and
 * placement, and both return null for an unknown name. A caller that wants the effect back in the
 * pool keeps it in a handle and passes that to Recycle.
 */
#include "gameplay/effects/GameEffects.h"

#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"

namespace cadence {
namespace {

GameObject* Spawn(const RoundContext& round, std::string_view name, GameObject* parent) {
    const std::string path = round.GetPrefab(name);
    if (path.empty()) return nullptr;
    return ObjectPool::Current().Spawn(path, parent);
}

}  // namespace

GameObject* GameEffects::SpawnAt(const RoundContext& round, std::string_view name,
                                 const glm::vec3& position, const glm::quat& rotation) {
    GameObject* effect = Spawn(round, name, nullptr);
    if (!effect) return nullptr;
    effect->transform().SetPosition(position);
    effect->transform().SetRotation(rotation);
    return effect;
}

GameObject* GameEffects::SpawnOn(const RoundContext& round, std::string_view name,
                                 GameObject& parent) {
    GameObject* effect = Spawn(round, name, &parent);
    if (!effect) return nullptr;
    Transform& t = effect->transform();
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    return effect;
}

void GameEffects::Recycle(Handle<GameObject>& effect) {
    // While the engine closes, the pool has already gone and takes its objects with it.
    GameObject* object = ObjectPool::HasCurrent() ? effect.Get() : nullptr;
    if (object) ObjectPool::Current().Recycle(object);
    // Reset on both paths, so a second call with the same handle finds null and leaves the pool
    // alone.
    effect.Reset();
}

}  // namespace cadence
