/*
 * Runs the calibration sweep and keeps one edited delay in step across the text, the slider and
 * the marker. OnEnable loads the stored delay and calls Setup, which starts the clip and places
 * the widgets; Update then alternates a pause with a sweep of the line. Buttons, taps and the
 * slider all end in UpdateDelayByValue, which rounds the value and hands it to setDelay. Saving
 * and cancelling both leave through Close.
 */
#include "menus/settings/MusicDelayTool.h"

#include "data/DataManager.h"
#include "gameplay/music/SoundManager.h"
#include "menus/settings/MusicDelayMarker.h"
#include "menus/settings/MusicDelayValue.h"
#include "platform/AudioSource.h"
#include "platform/GameDebug.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "screens/widgets/Existing.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

RectTransform* TrackRect(const Handle<GameObject>& object) {
    GameObject* o = object.Get();
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

Slider* SliderOf(const Handle<GameObject>& object) {
    GameObject* o = object.Get();
    return o ? o->GetComponent<Slider>() : nullptr;
}

}  // namespace

void MusicDelayTool::Init() {
    audioSource = gameObject().GetComponent<AudioSource>();
    if (!audioSource) audioSource = gameObject().AddComponent<AudioSource>();
}

void MusicDelayTool::BindWidgets() {
    // The layout's references are set only after Init: bind on the first showing.
    if (bound_) return;
    // OnEnable comes here on every showing, so without this flag the listeners would pile up and
    // one tap would count several times.
    bound_ = true;
    if (Slider* slider = SliderOf(delaySlider))
        slider->onValueChanged.AddListener([this](float) { OnSlider(); });
    WidgetAccess::OnClick(tapArea.Get(), [this] { OnTap(); });
    WidgetAccess::OnClick(saveButton.Get(), [this] { OnSave(); });
    WidgetAccess::OnClick(cancelButton.Get(), [this] { OnCancel(); });
    WidgetAccess::OnClick(defaultButton.Get(), [this] { OnSetDefault(); });
    for (std::size_t i = 0; i < stepButtons.size() && i < stepDelays.size(); ++i)
        WidgetAccess::OnClick(stepButtons[i].Get(),
                              [this, step = stepDelays[i]] { AddDelay(step); });
}

void MusicDelayTool::OnEnable() {
    BindWidgets();
    delay_ = static_cast<float>(DataManager::MusicDelayTime()) / 1000.0f;
    // -1 marks the slider as not ready: OnSlider ignores changes until Setup has recorded the real
    // slider value.
    m_lastSliderValue = -1.0f;
    // Every showing starts afresh: the first pass after the pause restarts the sweep.
    playing = m_isStop = false;
    timeCount = m_delayTiming = 0.0f;
    taps.Clear();
    // These edit only delay_ and m_tmpDelayValue. Setup calls the setter once itself, so OnSave
    // has a value to store even when the player changes nothing.
    Setup([this] { return delay_; },
          [this](float v) {
              delay_ = v;
              m_tmpDelayValue = v;
          },
          nullptr, [] {});
    if (DataManager::IsMusicOn())
        if (SoundManager* sound = Existing<SoundManager>()) sound->PauseMusic();
}

void MusicDelayTool::OnDisable() {
    if (audioSource) audioSource->Stop();
    playing = false;
}

void MusicDelayTool::Setup(std::function<float()> get, std::function<void(float)> set,
                           std::function<void()> show, std::function<void()> close) {
    getDelay = std::move(get);
    setDelay = std::move(set);
    onShow = std::move(show);
    onClose = std::move(close);
    clip_ = SoundManager::LoadSoundEff(clip);
    clipLen = clip_ ? clip_->length() : 0.0f;
    GameDebug::LogWarning("clipLen:" + std::to_string(clipLen));
    if (audioSource && clip_) {
        audioSource->SetClip(clip_);
        audioSource->loop = true;
        audioSource->Play();
    }
    // PlaceMarker needs this height and clipLen, so both are read before UpdateDelay.
    if (const RectTransform* track = TrackRect(viewport)) viewportSize = track->size();
    UpdateDelay(defaultTime - getDelay());
    if (const Slider* slider = SliderOf(delaySlider)) m_lastSliderValue = slider->value;
}

void MusicDelayTool::UpdateDelay(float clipTime) {
    UpdateDelayByValue(defaultTime - clipTime);
    PlaceMarker(clipTime);
    // A notifying write would call OnSlider and set the delay a second time.
    if (Slider* slider = SliderOf(delaySlider))
        slider->SetValueWithoutNotify(defaultTime - clipTime + kSliderOffset);
}

void MusicDelayTool::UpdateDelayByValue(float value) {
    const float rounded = MusicDelayValue::Round(value);
    WidgetAccess::SetText(delayText.Get(), MusicDelayValue::Text(rounded));
    if (setDelay) setDelay(rounded);
}

void MusicDelayTool::PlaceMarker(float clipTime) {
    RectTransform* holder = TrackRect(content);
    if (!holder || clipLen <= 0.0f) return;
    // With a track 800 high, a 4 s clip and clipTime 1, y is -800 * 2.333 / 4, about -467, which
    // the line reaches 2.333 s into the sweep.
    holder->anchoredPosition.y = -TrackHeight() * (kMarkerLead + clipTime) / clipLen;
}

void MusicDelayTool::AddDelay(float value) {
    UpdateDelay(defaultTime - (getDelay() + value));
}

void MusicDelayTool::OnSlider() {
    const Slider* slider = SliderOf(delaySlider);
    if (!slider || m_lastSliderValue == -1.0f) return;
    // A slider at 0.55 means a delay of 0.15 s. The slider is not written back here, so a drag is
    // not snapped to hundredths.
    UpdateDelayByValue(slider->value - kSliderOffset);
    // The marker follows the delay just set, so what the player sees is what is saved.
    PlaceMarker(defaultTime - getDelay());
    m_lastSliderValue = slider->value;
}

void MusicDelayTool::OnTap() {
    // Taps count only while the line is moving; during the pause timeCount stands still.
    if (!playing || m_isStop || m_delayTiming < m_delayTime) return;
    taps.Add(timeCount);
    // A single tap at time T stands for the delay defaultTime + kMarkerLead - T, which puts the
    // marker where the line was at T. Until enough taps agree, the marker stays put.
    if (const std::optional<float> delay = taps.Estimate(defaultTime + kMarkerLead))
        UpdateDelay(defaultTime - *delay);
}

void MusicDelayTool::OnSetDefault() {
    // Stored at once, without waiting for OnSave, so cancelling afterwards keeps the zero.
    DataManager::SetMusicDelayTime(0);
    UpdateDelay(defaultTime);
}

void MusicDelayTool::OnSave() {
    DataManager::SetMusicDelayTime(MusicDelayValue::Milliseconds(m_tmpDelayValue));
    Close();
}

void MusicDelayTool::OnCancel() {
    Close();
}

void MusicDelayTool::Close() {
    if (onClose) onClose();
    gameObject().SetActive(false);
    if (closeEvent) closeEvent();
}

void MusicDelayTool::RestartSweep() {
    // Tells Update to show the marker again and start the clip once the pause counted by
    // m_delayTiming is over.
    m_isStop = true;
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetTime(0.0f);
    }
    timeCount = 0.0f;
    m_delayTiming = 0.0f;
    playing = true;
}

void MusicDelayTool::Update(float dt) {
    if (m_delayTiming < m_delayTime) {
        m_delayTiming += dt;
        return;
    }
    if (m_isStop) {
        m_isStop = false;
        if (MusicDelayMarker* flash =
                marker.Get() ? marker->GetComponent<MusicDelayMarker>() : nullptr)
            flash->Reshow();
        if (audioSource) audioSource->Play();
    }
    timeCount += dt;
    // playing is still false on the first pass after a showing, so the first sweep begins with a
    // restart that rewinds the clip Setup started.
    if (!playing || timeCount >= clipLen) {
        RestartSweep();
        return;
    }
    RectTransform* sweep = TrackRect(line);
    const RectTransform* holder = TrackRect(content);
    if (!sweep || clipLen <= 0.0f) return;
    sweep->anchoredPosition.y = -TrackHeight() * timeCount / clipLen;
    // y falls as the line descends, so this holds from the moment of arrival until the sweep ends;
    // Hit ignores the repeats.
    if (holder && sweep->anchoredPosition.y <= holder->anchoredPosition.y)
        if (MusicDelayMarker* flash =
                marker.Get() ? marker->GetComponent<MusicDelayMarker>() : nullptr)
            flash->Hit();
}

}  // namespace cadence
