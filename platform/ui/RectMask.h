#pragma once

#include "platform/Component.h"

namespace cadence {

// Clips everything below its object to its rectangle (a scroll view's viewport): children
// are drawn only inside it and the pointer hits them only there.
class RectMask : public Component {};

}  // namespace cadence
