#include "screens/views/TextScroller.h"

#include "platform/text/Text.h"
#include "platform/ui/RectTransform.h"
#include "screens/core/ComponentOf.h"

namespace cadence {

float TextScroller::TextWidth(const RectTransform& text) {
    // A label knows how wide its words are; any other widget is as wide as its rectangle.
    const auto* label = text.gameObject().GetComponent<Text>();
    if (!label) return text.size().x;
    // Measured again only when the words or their size change: shaping every frame costs.
    if (label->text != measuredText_ || label->fontSize != measuredSize_) {
        measuredText_ = label->text;
        measuredSize_ = label->fontSize;
        measuredWidth_ = label->preferredWidth();
    }
    return measuredWidth_;
}

void TextScroller::Start() {
    RectTransform* text = ComponentOf<RectTransform>(graphic);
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
    const float width = TextWidth(text);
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
    RectTransform* text = ComponentOf<RectTransform>(graphic);
    if (!started_ || !text) return;
    // The text changed: measure again.
    if (TextWidth(*text) != checkedWidth_) CheckSize(*text);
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

}  // namespace cadence
