/*
 * Writes the theme's colour straight into a shared material of a renderer, without a fade. OnInit
 * makes sure there is an object to look for the renderer on, and Change checks slot and colour
 * before writing.
 */
#include "gameplay/colour/ChangColorShare.h"

#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace cadence {

void ChangColorShare::OnInit() {
    // An assigned object without a MeshRenderer is replaced by this one as well.
    if (renderer && renderer->GetComponent<MeshRenderer>()) return;
    GameDebug::LogError("renderer wei fuzhi " + gameObject().name());
    renderer = &gameObject();
}

void ChangColorShare::Change(bool /*fromMessage*/) {
    const int colorIndex = ColorIndex();
    const MeshRenderer* r = renderer ? renderer->GetComponent<MeshRenderer>() : nullptr;
    const auto i = static_cast<std::size_t>(colorIndex);
    if (r && static_cast<std::size_t>(matIndex) < r->materialCount() && i < colors.size()) {
        r->sharedMaterial(static_cast<std::size_t>(matIndex))->SetColor(propertyName, colors[i]);
        return;
    }
    GameDebug::LogError("matIndex : " + std::to_string(matIndex) +
                        "-- ColorIndex:" + std::to_string(colorIndex));
}

}  // namespace cadence
