#pragma once

#include <string>

#include "platform/Component.h"

namespace cadence {

class GameObject;

// The attribution service's start-up object, built from the template kPath when product
// analytics starts: it lives in the persistent scene and, on its first frame, opens the
// attribution session (one "session" record carrying its environment), after which the
// attribution events of the game are counted against this install. Its settings are the
// template's, so a build changes them without code.
class AttributionStartup : public Component {
public:
    static constexpr const char* kPath = "Analytics/AttributionStartup";

    // Builds the object from its template in the persistent scene (registering the
    // component type first); null without an engine, and null (logged by the template
    // loader) when the resource is missing or broken.
    static GameObject* Create();

    std::string environment = "production";  // "sandbox" keeps test installs apart

protected:
    void Start() override;
};

}  // namespace cadence
