/*
 * Keeps a scrolled strip of pages aligned to whole pages. ApplyLayout places the pages at equal
 * strides, so page n is at rest when the content's x is -n * stride; NearestPage, SnapTo and
 * LateUpdate rely on that relation. The end of a drag picks a page and hands it to SnapTo, which
 * raises the snapping flag; LateUpdate then eases the content there until it arrives or a new drag
 * clears the flag.
 */
#include "platform/ui/Carousel.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace cadence {
namespace {

// Under this distance (canvas units) the content is at its page.
constexpr float kAtPage = 0.5f;

}  // namespace

ScrollRect* Carousel::scroll() const {
    return gameObject().GetComponent<ScrollRect>();
}

float Carousel::width() const {
    const ScrollRect* s = scroll();
    return pageWidth > 0 ? pageWidth : (s ? s->viewBounds().width() : 0.0f);
}

float Carousel::stride() const {
    // The floor of 1 keeps the divisor in NearestPage above zero when pages have no width.
    return std::max(1.0f, width() + spacing);
}

int Carousel::pageCount() const {
    const ScrollRect* s = scroll();
    const RectTransform* content = s ? s->contentRect() : nullptr;
    if (!content) return 0;
    int n = 0;
    for (std::size_t i = 0; i < content->gameObject().childCount(); ++i)
        n += content->gameObject().child(i)->activeSelf() ? 1 : 0;
    return n;
}

void Carousel::ApplyLayout() {
    const ScrollRect* s = scroll();
    RectTransform* content = s ? s->contentRect() : nullptr;
    if (!content) return;
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    const int n = pageCount();
    // Room for the first and the last page to sit in the middle of the view.
    const float margin = std::max(0.0f, (s->viewBounds().width() - width()) * 0.5f);
    // Three pages of 300 with spacing 20 in a view of 400: margin 50, stride 320, so 960 - 20 +
    // 100 = 1040, with pages at 50, 370 and 690.
    content->sizeDelta = {n > 0 ? n * stride() - spacing + 2 * margin : 0.0f, 0.0f};
    int placed = 0;
    for (std::size_t i = 0; i < content->gameObject().childCount(); ++i) {
        GameObject* page = content->gameObject().child(i);
        RectTransform* rt = page->activeSelf() ? page->GetComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 1};
        rt->pivot = {0, 0.5f};
        rt->sizeDelta = {width(), 0};
        rt->anchoredPosition = {margin + static_cast<float>(placed++) * stride(), 0};
    }
}

int Carousel::NearestPage() const {
    const ScrollRect* s = scroll();
    const RectTransform* content = s ? s->contentRect() : nullptr;
    if (!content) return 0;
    // With a stride of 320, x = -500 gives 1.56, which rounds to page 2.
    const int page = static_cast<int>(std::lround(-content->anchoredPosition.x / stride()));
    return std::clamp(page, 0, std::max(0, pageCount() - 1));
}

void Carousel::SnapTo(int page, bool animate) {
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    const bool changed = page != page_;
    page_ = page;
    snapping_ = true;
    if (ScrollRect* s = scroll()) s->StopMovement();
    if (!animate) {
        if (RectTransform* content = scroll() ? scroll()->contentRect() : nullptr)
            content->anchoredPosition.x = -static_cast<float>(page_) * stride();
        snapping_ = false;
    }
    // Runs once the page is chosen, so during an animated move the content is still on its way.
    if (changed) onPageChanged.Invoke(page_);
}

void Carousel::OnBeginDrag(PointerEventData&) {
    snapping_ = false;
    dragStartPage_ = NearestPage();
}

void Carousel::OnEndDrag(PointerEventData&) {
    const ScrollRect* s = scroll();
    const float speed = s ? s->velocity().x : 0.0f;
    int target = NearestPage();
    // Content moving left (negative speed) brings the next page in.
    if (speed < -flickSpeed) target = std::max(target, dragStartPage_ + 1);
    // The max and min only extend the move: a drag that already passed the neighbouring page keeps
    // its nearest page. SnapTo clamps a target beyond either end.
    if (speed > flickSpeed) target = std::min(target, dragStartPage_ - 1);
    SnapTo(target);
}

void Carousel::LateUpdate(float) {
    ScrollRect* s = scroll();
    RectTransform* content = s ? s->contentRect() : nullptr;
    if (!snapping_ || !content || s->isDragging()) return;
    s->StopMovement();
    const float target = -static_cast<float>(page_) * stride();
    float& x = content->anchoredPosition.x;
    const float dt = Time::unscaledDeltaTime();
    // Exponential easing covers the same share of the distance per unit of time at any frame rate,
    // about 95% after snapTime.
    x += (target - x) * (1.0f - std::exp(-dt * 3.0f / std::max(0.01f, snapTime)));
    if (std::abs(target - x) < kAtPage) {
        x = target;
        snapping_ = false;
    }
}

}  // namespace cadence
