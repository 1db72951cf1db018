/*
 * Counts frames against unscaled time, so slowing or pausing game time does not change the rate.
 * Start opens the first measuring window; Update closes one once it exceeds the interval and opens
 * the next. The rate is kept in a static, whether or not the box exists to show it.
 */
#include "FPS.h"

#include <cstdio>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace cadence {
namespace {

// Above the three screen layers.
constexpr int kBoxSortingOrder = 10;

}  // namespace

void FPS::ShowBox() {
    // A second call keeps the box that is already there.
    if (box_.Get()) return;
    GameObject* canvas = GameObject::Create("FPSCanvas", &gameObject());
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = kBoxSortingOrder;
    GameObject* label = GameObject::Create("FPS", canvas);
    auto* rect = label->AddComponent<RectTransform>();
    // Anchors and pivot share the top-left corner and y grows upwards, so the offset below has a
    // negative y.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
    rect->anchoredPosition = {10.0f, -10.0f};
    rect->sizeDelta = {200.0f, 100.0f};
    auto* text = label->AddComponent<Text>();
    text->fontSize = 28.0f;
    text->raycastTarget = false;
    box_ = text;
    // Fills the label now; otherwise it would stay blank until the current window closes.
    ShowRate();
}

glm::vec4 FPS::ColorFor(float fps) {
    // The bounds are strict: exactly 50 is yellow and exactly 40 is red.
    if (fps > 50.0f) return {0.0f, 1.0f, 0.0f, 1.0f};
    if (fps > 40.0f) return {1.0f, 0.92f, 0.016f, 1.0f};
    return {1.0f, 0.0f, 0.0f, 1.0f};
}

void FPS::Start() {
    f_LastInterval = Time::unscaledTime();
    i_Frames = 0;
}

void FPS::Update(float /*dt*/) {
    ++i_Frames;
    const double now = Time::unscaledTime();
    if (now - f_LastInterval > f_UpdateInterval) {
        // Divides by the time that really passed, not the nominal interval: 31 frames in 0.52 s
        // give 59.6.
        f_Fps = float(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
        ShowRate();
    }
}

void FPS::ShowRate() {
    Text* text = box_.Get();
    if (!text) return;
    char rate[32];
    std::snprintf(rate, sizeof rate, "FPS:%.2f", f_Fps);
    text->text = rate;
    text->color = ColorFor(f_Fps);
}

}  // namespace cadence
