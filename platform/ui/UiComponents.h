#pragma once

#include <string>

#include "platform/ComponentRegistry.h"
#include "platform/ui/ScrollRect.h"

namespace cadence {

// Registers the UI toolkit's component types and their template fields.
void RegisterUiComponents();

// Registers a scroll view type, ScrollRect or one the game derives from it, with the scroll
// view's template fields.
template <class T>
void RegisterScrollView(const std::string& name) {
    ComponentRegistry::Register<T>(name)
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

}  // namespace cadence
