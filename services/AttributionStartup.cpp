#include "services/AttributionStartup.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "services/AnalyticHelper.h"

namespace cadence {

GameObject* AttributionStartup::Create() {
    // A program without an engine (a benchmark, a tool) has no scenes to hold the object.
    if (!World::HasCurrent() || !Resources::HasCurrent()) return nullptr;
    ComponentRegistry::Register<AttributionStartup>("AttributionStartup")
        .Field("environment", &AttributionStartup::environment);
    GameObject* object = Templates::Instantiate(kPath);
    if (object) World::Current().DontDestroyOnLoad(object);
    return object;
}

void AttributionStartup::Start() {
    AnalyticHelper::TrackAttributionSession(environment);
}

}  // namespace cadence
