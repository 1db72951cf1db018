#pragma once

#include "platform/ui/UiDrawList.h"

namespace cadence {

// Turns the enabled canvases into the frame's UI triangles, lowest sortingOrder first:
// each active, enabled Graphic fills its geometry in tree order, inside the clip of the
// masks above it and with the opacity of its canvas groups.
class CanvasRenderer {
public:
    static void Build(UiDrawList& list);
};

}  // namespace cadence
