#include "screens/views/TextScroller.h"

#include "platform/ui/RectTransform.h"

namespace cadence {

RectTransform* TextScroller::Text() const {
    GameObject* o = graphic.Get();
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

void TextScroller::OnEnable() {
    references_.Restore(*this, References());
}

void TextScroller::OnDisable() {
    references_.Save(*this, References());
}

void TextScroller::Start() {
    RectTransform* text = Text();
    if (!text) return;
    // A pooled life starts where the first one did, not where the last one stopped.
    if (!started_) {
        startPosition_ = StartPosition(*text);
        startIndex_ = Index;
        started_ = true;
    } else {
        text->anchoredPosition = startPosition_;
        Index = startIndex_;
    }
    direction_ = -1;
    CheckSize(*text);
}

void TextScroller::CheckSize(RectTransform& text) {
    const RectTransform* frame = gameObject().GetComponent<RectTransform>();
    const float width = text.size().x;
    const float frameWidth = frame ? frame->size().x : 0.0f;
    checkedWidth_ = width;
    if (width < frameWidth) {
        moving_ = false;
        text.anchoredPosition = startPosition_;
        return;
    }
    moving_ = true;
    maxDelta_ = width - frameWidth;
}

void TextScroller::Update(float /*dt*/) {
    RectTransform* text = Text();
    if (!started_ || !text) return;
    // The text changed: measure again.
    if (text->size().x != checkedWidth_) CheckSize(*text);
    if (!moving_) return;
    // Per frame, as the layouts were tuned; not scaled by time.
    text->anchoredPosition.x += direction_ * speed;
    const float x = text->anchoredPosition.x;
    if (x >= padding + maxDelta_ * text->pivot.x) {
        direction_ = -1;
        if (Index == 0) moving_ = false;
    } else if (x <= -(padding + maxDelta_ * (1 - text->pivot.x))) {
        direction_ = 1;
        --Index;
    }
}

PooledReferences::Each TextScroller::References() {
    return [this](const auto& visit) { visit(graphic); };
}

}  // namespace cadence
