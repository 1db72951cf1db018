#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "menus/settings/TapDelayEstimator.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

class AudioSource;
class MusicDelayMarker;
class RectTransform;

// The music delay calibration: a looping clip with one click plays while a line sweeps down
// a track towards a marker. The player moves the marker (buttons, slider) until its flash
// meets the click, or taps along with the click and lets the taps place it; saving stores
// the delay in milliseconds as the profile's music delay. The clip time the marker stands
// for, t, and the delay d are related by t = defaultTime - d.
class MusicDelayTool : public Component {
public:
    // The line reaches a marker placed for clip time t this long after t.
    static constexpr float kMarkerLead = 1.333f;
    // The slider shows delay + kSliderOffset.
    static constexpr float kSliderOffset = 0.4f;

    std::function<float()> getDelay;
    std::function<void(float)> setDelay;
    AudioSource* audioSource = nullptr;
    glm::vec2 viewportSize{0.0f};
    float clipLen = 0.0f;
    float timeCount = 0.0f;
    std::function<void()> onShow;
    std::function<void()> onClose;
    std::function<void()> closeEvent;
    float m_tmpDelayValue = 0.0f;
    float m_delayTime = 1.0f;
    float m_delayTiming = 0.0f;
    // Set in the layout.
    float defaultTime = 0.0f;
    std::string clip;  // the calibration clip's sound name
    Handle<GameObject> delayText;
    Handle<GameObject> delaySlider;
    Handle<GameObject> line;
    Handle<GameObject> preLine;
    Handle<GameObject> viewport;
    Handle<GameObject> content;
    Handle<GameObject> marker;
    Handle<GameObject> tapArea;  // taps on it count as heard beats
    Handle<GameObject> saveButton, cancelButton, defaultButton;
    // Buttons that add stepDelays[i] seconds to the delay.
    std::vector<Handle<GameObject>> stepButtons;
    std::vector<float> stepDelays;
    float m_lastSliderValue = -1.0f;
    bool m_isStop = false;
    bool playing = false;
    TapDelayEstimator taps;

    void Setup(std::function<float()> getDelay, std::function<void(float)> setDelay,
               std::function<void()> onShow, std::function<void()> onClose);
    void AddDelay(float value);
    void OnSave();
    void OnCancel();
    void OnSetDefault();
    void OnSlider();
    // A tap heard on the click, at the current clip time.
    void OnTap();
    void Close();

    void UpdateDelay(float clipTime);
    void UpdateDelayByValue(float value);

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void BindWidgets();
    void PlaceMarker(float clipTime);
    void RestartSweep();
    float TrackHeight() const { return viewportSize.y; }

    AudioClipPtr clip_;
    float delay_ = 0.0f;  // the delay being edited, seconds
    bool bound_ = false;
};

}  // namespace cadence
