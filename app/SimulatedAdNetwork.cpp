/*
 * Each frame moves the mediation service's clock on, then shows or hides a panel by the seconds
 * the service reports as left. The panel is built by the first frame that needs it and afterwards
 * reached through handles.
 */
#include "SimulatedAdNetwork.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace cadence {
namespace {

// Anchors on the parent's corners with a zero size delta make the rectangle follow the parent at
// whatever size it has.
RectTransform& FillParent(GameObject& object) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    return *rect;
}

}  // namespace

void SimulatedAdNetwork::Update(float /*dt*/) {
    service_.Advance(Time::unscaledDeltaTime());
    const double left = service_.FullScreenSecondsLeft();
    if (left <= 0) {
        if (GameObject* creative = creative_.Get()) creative->SetActive(false);
        return;
    }
    Text& countdown = Creative();
    creative_->SetActive(true);
    // Rounded up: 4.2 seconds left reads 5, and the last fraction reads 1, so 0 is not displayed.
    countdown.text = "Advertisement\n" + std::to_string(static_cast<int>(std::ceil(left)));
}

Text& SimulatedAdNetwork::Creative() {
    if (Text* countdown = countdown_.Get()) return *countdown;
    GameObject* canvas = GameObject::Create("SimulatedAd", &gameObject());
    FillParent(*canvas);
    canvas->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    canvas->AddComponent<Image>()->color = {0.02f, 0.02f, 0.05f, 1.0f};
    GameObject* label = GameObject::Create("Countdown", canvas);
    FillParent(*label);
    auto* text = label->AddComponent<Text>();
    text->fontSize = 48.0f;
    text->horizontalAlign = HorizontalAlign::Center;
    text->verticalAlign = VerticalAlign::Middle;
    text->raycastTarget = false;
    creative_ = canvas;
    countdown_ = text;
    return *text;
}

}  // namespace cadence
