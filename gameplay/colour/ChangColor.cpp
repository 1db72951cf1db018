/*
 * Applies the theme's colour to one material property. OnInit settles which object supplies the
 * renderer and takes the colour list for the current song's scene; Change picks the colour by
 * theme index, finds the target material, and either sets it at once or passes it to Fade. Fades
 * are keyed on this component, which lets a later change cancel one still running.
 */
#include "gameplay/colour/ChangColor.h"

#include "data/DataManager.h"
#include "data/SongData.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Tweens.h"

namespace cadence {

MeshRenderer* ChangColor::renderer() const {
    const GameObject* holder = render ? render.Get() : &gameObject();
    return holder->GetComponent<MeshRenderer>();
}

void ChangColor::OnInit() {
    if (!render) render = &gameObject();
    // With no current song, or no entry for its scene, `colors` keeps what it already held.
    if (const SongData* song = DataManager::mCurrentSong)
        if (const auto* found = FindColors(std::to_string(song->Scene))) colors = *found;
}

void ChangColor::Change(bool fromMessage) {
    const int colorIndex = ColorIndex();
    index = colorIndex;
    const auto i = static_cast<std::size_t>(colorIndex);
    std::shared_ptr<Material> target;
    if (isSetShareMaterials) {
        if (colorIndex > static_cast<int>(colors.size()) - 1) {
            GameDebug::LogError("Errror Color :" + gameObject().name());
            return;
        }
        if (material.empty()) return;
        target = Material::Shared(material);
    } else {
        MeshRenderer* r = renderer();
        // The cast makes a negative matIndex huge, so it fails this range check too.
        if (!r || static_cast<std::size_t>(matIndex) >= r->materialCount() || i >= colors.size()) {
            GameDebug::LogWarning("ChangColor matIndex {0} ColorIndex {1} out of range on {2}",
                                  matIndex, colorIndex, gameObject().name());
            return;
        }
        target = r->material(static_cast<std::size_t>(matIndex));
    }
    // A fade still running towards the previous theme would win over this one.
    Tweens::Current().Kill(this);
    if (fromMessage) {
        Fade(target, colors[i]);
    } else if (!target->SetColor(propertyName, colors[i])) {
        GameDebug::LogError("ChangColor {0}: material {1} has no {2}", gameObject().name(),
                            target->name(), propertyName);
    }
}

void ChangColor::Fade(std::shared_ptr<Material> target, const glm::vec4& to) {
    // Checked up front because the tween's callback ignores the result of SetColor.
    if (!target->HasProperty(propertyName)) {
        GameDebug::LogError("ChangColor {0}: material {1} has no {2}", gameObject().name(),
                            target->name(), propertyName);
        return;
    }
    // Read after the old fade is killed, so an interrupted fade goes on from the colour it had
    // reached.
    const glm::vec4 from = target->GetColor(propertyName);
    Tweens::Current().Count(
        this, 0.0f, 1.0f, 0.3f, [target, property = propertyName, from, to](float k) {
            target->SetColor(property, glm::mix(from, to, k));  // exact at the end
        });
}

}  // namespace cadence
