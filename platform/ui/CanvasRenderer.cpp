/*
 * Rebuilds the UI draw list by walking each enabled canvas, pushing a node's clip on entry and
 * popping it on exit.
 */
#include "platform/ui/CanvasRenderer.h"

#include "platform/Input.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"

namespace cadence {

void CanvasRenderer::Build(UiDrawList& list) {
    list.Clear(
        {static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())});
    for (Canvas* canvas : Canvas::Enabled()) {
        WalkCanvas(
            *canvas,
            [&](const UiNode& node) {
                if (node.clip) list.PushClip(*node.clip);
                // This return has to follow the push: the leave callback pops for any node with a
                // clip, even an invisible one.
                if (node.alpha <= 0) return;
                for (const Graphic* g : node.parts.graphics)
                    if (g->isActiveAndEnabled())
                        g->Fill({list, node.toScreen, node.rect, node.alpha});
            },
            [&](const UiNode& node) {
                if (node.clip) list.PopClip();
            });
    }
}

}  // namespace cadence
