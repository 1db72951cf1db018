/*
 * Sets up the advertisement objects when options are given, then opens the start scene. The
 * destructor removes the advertisement object, which scene switches leave alive.
 */
#include "GameSession.h"

#include "SimulatedAdNetwork.h"
#include "StartupCommand.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "services/AdsManager.h"

namespace cadence {

GameSession::GameSession(Engine& engine, bool showFps,
                         const std::optional<SimulatedMediation::Options>& ads) {
    if (ads) {
        // Persistent, like the other engine-facing managers.
        GameObject* object = GameObject::Create("AdsManager");
        World::Current().DontDestroyOnLoad(object);
        auto* network = object->AddComponent<SimulatedAdNetwork>(*ads);
        // Added second because it is built on the network component's own network.
        object->AddComponent<AdsManager>(network->network());
        ads_ = object;
    }
    OpenStartScene(engine, showFps);
}

GameSession::~GameSession() {
    // The handle is empty when the session was made without advertisements.
    if (GameObject* ads = ads_.Get()) GameObject::Destroy(ads);
}

}  // namespace cadence
