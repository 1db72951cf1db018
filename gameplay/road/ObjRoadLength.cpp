#include "gameplay/road/ObjRoadLength.h"

#include "data/DataManager.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"

namespace cadence {

void ObjRoadLength::Init() {
    GameObject* holder = GameObject::Create("音浪父节点", &gameObject());
    音浪父节点 = holder;
}

void ObjRoadLength::Create() {
    if (GameObject* holder = 音浪父节点.Get()) holder->SetActive(isChangeColor);
    // Heard for this life only: the pool drops it when the road is recycled.
    MessageBus::Current().AddListener(
        "ChangeColor", [this](auto) { Change(); }, this);
    const float speed = round->speed();
    if (GameObject* e = end.Get()) {
        glm::vec3 p = e->transform().localPosition();
        p.z = (nodeData->RealEndTime - nodeData->RealStartTime) * speed + 1.0f;
        e->transform().SetLocalPosition(p);
    }
    if (GameObject* s = start.Get()) {
        glm::vec3 p = s->transform().localPosition();
        // The start road reaches back behind the ball once the guide is no longer in front.
        p.z = nodeData->Index == 0 && DataManager::NewHand() != 0 ? -10.0f : 0.0f;
        s->transform().SetLocalPosition(p);
    }
}

void ObjRoadLength::Change() {
    isChangeColor = true;
    GameObject* holder = 音浪父节点.Get();
    if (round && round->gameTime() > 0.1f && holder) holder->SetActive(true);
}

}  // namespace cadence
