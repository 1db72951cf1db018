/*
 * Shows the marker image for one sweep and swaps it for the effect on the first Hit; later hits do
 * nothing until Reshow clears m_hited for the next sweep.
 */
#include "menus/settings/MusicDelayMarker.h"

#include "platform/ParticleSystem.h"

namespace cadence {

void MusicDelayMarker::OnEnable() {
    if (GameObject* img = m_img.Get()) img->SetActive(false);
}

void MusicDelayMarker::Hit() {
    if (m_hited) return;
    m_hited = true;
    if (GameObject* img = m_img.Get()) img->SetActive(false);
    if (GameObject* effect = m_effect.Get()) {
        effect->SetActive(true);
        if (ParticleSystem* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
    }
}

void MusicDelayMarker::Reshow() {
    if (GameObject* img = m_img.Get()) img->SetActive(true);
    m_hited = false;
}

}  // namespace cadence
