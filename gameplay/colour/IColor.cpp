/*
 * Connects theme components to the colour messages. Start subscribes, runs OnInit and applies the
 * current theme once; after that, messages drive Change until OnDestroy unsubscribes.
 */
#include "gameplay/colour/IColor.h"

#include "gameplay/colour/ColorMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"

namespace cadence {

void IColor::Start() {
    // Started rather than created: the other components of the object exist by then.
    MessageBus& bus = MessageBus::Current();
    change_ = bus.AddListener(
        "ChangeColor", [this](auto) { Change(true); }, this);
    init_ = bus.AddListener(
        "ChangeColorInit", [this](auto) { Change(false); }, this);
    // OnInit runs before the first Change because subclasses choose their colours and objects
    // there.
    OnInit();
    if (ColorMgr::HasInstance()) Change(false);
}

void IColor::OnDestroy() {
    MessageBus& bus = MessageBus::Current();
    // The listeners capture `this`, so they must not outlive the component.
    bus.RemoveListener(change_);
    bus.RemoveListener(init_);
    Destroy();
}

const std::vector<glm::vec4>* IColor::FindColors(std::string_view name) const {
    // The first match wins, and the pointer is valid only while ScenceColors is unchanged.
    for (const NameColor& entry : ScenceColors)
        if (entry.name == name) return &entry.colors;
    GameDebug::LogWarning("ChangColor[{0}]上无控件[{1}]", gameObject().name(), name);
    return nullptr;
}

int IColor::ColorIndex() {
    return ColorMgr::HasInstance() ? ColorMgr::Instance()->ColorIndex : 0;
}

bool IColor::IsPlaying() {
    return GameMgr::HasInstance() && GameMgr::Instance()->IsGamePlaying();
}

}  // namespace cadence
