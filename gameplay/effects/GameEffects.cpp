#include "gameplay/effects/GameEffects.h"

#include "gameplay/level/SceneGame.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"

namespace cadence {
namespace {

GameObject* Spawn(std::string_view name, GameObject* parent) {
    SceneGame* scene = SceneGame::Instance();
    if (!scene) return nullptr;
    const std::string path = scene->GetPrefab(name);
    if (path.empty()) return nullptr;
    return ObjectPool::Current().Spawn(path, parent);
}

}  // namespace

GameObject* GameEffects::SpawnAt(std::string_view name, const glm::vec3& position,
                                 const glm::quat& rotation) {
    GameObject* effect = Spawn(name, nullptr);
    if (!effect) return nullptr;
    effect->transform().SetPosition(position);
    effect->transform().SetRotation(rotation);
    return effect;
}

GameObject* GameEffects::SpawnOn(std::string_view name, GameObject& parent) {
    GameObject* effect = Spawn(name, &parent);
    if (!effect) return nullptr;
    Transform& t = effect->transform();
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    return effect;
}

void GameEffects::Recycle(Handle<GameObject>& effect) {
    if (GameObject* object = effect.Get()) ObjectPool::Current().Recycle(object);
    effect.Reset();
}

}  // namespace cadence
