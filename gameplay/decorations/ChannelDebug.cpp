/*
 * Builds a tuning panel under the component's own object the first time the switch is found on,
 * then only shows or hides it. The sliders hold the working values: a move runs Apply, which
 * writes both to the scene's beat decorations and refreshes the label. Build has to run before
 * Apply or ShowValues, as it creates the widgets they read.
 */
#include "gameplay/decorations/ChannelDebug.h"

#include <cstdio>
#include <vector>

#include "gameplay/decorations/SpectrumBeat.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace cadence {
namespace {

// Above the three screen layers, like the other debugging boxes.
constexpr int kPanelSortingOrder = 10;
constexpr glm::vec2 kPanelSize{420.0f, 170.0f};

// The pivot is the top left corner, so `position` places that corner relative to the anchors and a
// negative y goes down. Rows anchored from 0 to 1 across take their width relative to the panel's:
// -24 leaves 420 - 24 = 396.
RectTransform* AddRect(GameObject& parent, const std::string& name, glm::vec2 anchorMin,
                       glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = {0.0f, 1.0f};
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

Image* AddPlate(RectTransform& rect, glm::vec4 color) {
    auto* image = rect.gameObject().AddComponent<Image>();
    image->color = color;
    return image;
}

// Searches every root again on each call and keeps no list, so decorations added since the last
// slider move are reached too.
std::vector<SpectrumBeat*> BeatDecorations(const Scene& scene) {
    std::vector<SpectrumBeat*> found;
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        scene.root(i)->GetComponentsInChildren(found, true);
    return found;
}

}  // namespace

void ChannelDebug::LateUpdate(float /*dt*/) {
    // The switch is static and only read here, so a flip takes effect at each panel's next
    // LateUpdate. An empty handle means the panel has yet to be built or is gone, and it is built
    // again.
    if (shown_ && !panel_.Get()) Build();
    if (GameObject* panel = panel_.Get(); panel && panel->activeSelf() != shown_)
        panel->SetActive(shown_);
}

void ChannelDebug::Build() {
    GameObject* canvas = GameObject::Create("ChannelDebug", &gameObject());
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = kPanelSortingOrder;
    panel_ = canvas;
    RectTransform* panel = AddRect(*canvas, "Panel", {0, 1}, {0, 1}, {10, -120}, kPanelSize);
    AddPlate(*panel, {0.0f, 0.0f, 0.0f, 0.6f})->raycastTarget = false;
    label_ = AddRect(panel->gameObject(), "Label", {0, 1}, {1, 1}, {12, -8}, {-24, 40})
                 ->gameObject()
                 .AddComponent<Text>();
    label_->fontSize = 24.0f;
    label_->raycastTarget = false;
    channel_ = AddSlider(panel->gameObject(), "Channel", -60, kMaxChannel);
    channel_->wholeNumbers = true;
    sensibility_ = AddSlider(panel->gameObject(), "Sensibility", -115, 1.0f);
    const std::vector<SpectrumBeat*> beats = BeatDecorations(gameObject().scene());
    // The sliders open on the first decoration's values, set without notifying and before the
    // listeners are added, so that opening the panel changes no decoration. In a scene with none
    // they keep their own starting values.
    if (!beats.empty()) {
        channel_->SetValueWithoutNotify(static_cast<float>(beats.front()->audioChannel));
        sensibility_->SetValueWithoutNotify(beats.front()->audioSensibility);
    }
    channel_->onValueChanged.AddListener([this](float) { Apply(); });
    sensibility_->onValueChanged.AddListener([this](float) { Apply(); });
    ShowValues();
}

Slider* ChannelDebug::AddSlider(GameObject& panel, const std::string& name, float top, float max) {
    RectTransform* track = AddRect(panel, name, {0, 1}, {1, 1}, {12, top}, {-24, 36});
    AddPlate(*track, {1.0f, 1.0f, 1.0f, 0.25f});
    RectTransform* fill = AddRect(track->gameObject(), "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
    // The fill lies over the track and takes no raycasts, so the pointer reaches the track, which
    // carries the Slider.
    AddPlate(*fill, {0.45f, 0.85f, 1.0f, 0.9f})->raycastTarget = false;
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->fillRect = &fill->gameObject();
    slider->maxValue = max;
    return slider;
}

// Writes both fields whichever slider moved, so the first move of either one also levels the other
// field across decorations that differed.
void ChannelDebug::Apply() {
    const int channel = static_cast<int>(channel_->value);
    const float sensibility = sensibility_->value;
    for (SpectrumBeat* beat : BeatDecorations(gameObject().scene())) {
        beat->audioChannel = channel;
        beat->audioSensibility = sensibility;
    }
    ShowValues();
}

void ChannelDebug::ShowValues() {
    char text[64];
    // Output longer than the buffer is cut and still ends in a null.
    std::snprintf(text, sizeof text, "channel %d  sensibility %.2f",
                  static_cast<int>(channel_->value), sensibility_->value);
    label_->text = text;
}

}  // namespace cadence
