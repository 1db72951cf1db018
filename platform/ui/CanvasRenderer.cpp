#include "platform/ui/CanvasRenderer.h"

#include "platform/Input.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace cadence {

void CanvasRenderer::Build(UiDrawList& list) {
    list.Clear(
        {static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())});
    if (!EventSystem::HasCurrent()) return;
    for (Canvas* canvas : EventSystem::Current().canvases()) {
        WalkCanvas(
            *canvas,
            [&](const UiNode& node) {
                if (node.clip) list.PushClip(*node.clip);
                if (node.alpha <= 0) return;
                for (std::size_t i = 0; i < node.object.componentCount(); ++i) {
                    const auto* g = dynamic_cast<const Graphic*>(node.object.component(i));
                    if (g && g->isActiveAndEnabled())
                        g->Fill({list, node.toScreen, node.rect, node.alpha});
                }
            },
            [&](const UiNode& node) {
                if (node.clip) list.PopClip();
            });
    }
}

}  // namespace cadence
