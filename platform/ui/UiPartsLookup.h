#pragma once

#include "platform/ui/UiParts.h"

namespace cadence {

class RectTransform;

// The UI components on a widget's object, from its cache when its components are unchanged.
const UiParts& PartsOf(const RectTransform& widget);

}  // namespace cadence
