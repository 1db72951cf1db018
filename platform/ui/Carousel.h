#pragma once

#include "platform/Component.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiAction.h"

namespace cadence {

class RectTransform;
class ScrollRect;

// Pages side by side in a horizontal ScrollRect on the same object (the active children of
// its content, each `pageWidth` wide, 0 meaning the view's width, `spacing` apart), that
// come to rest on a page: a drag released slowly settles on the nearest page, a flick
// faster than `flickSpeed` moves one page on in its direction. The settling eases in over
// about `snapTime` seconds.
class Carousel : public Component,
                 public BeginDragHandler,
                 public EndDragHandler,
                 public LayoutController {
public:
    float pageWidth = 0.0f;
    float spacing = 0.0f;
    // Canvas units a second.
    float flickSpeed = 400.0f;
    float snapTime = 0.15f;
    // Called with the 0-based page whenever the carousel comes to rest on another page.
    UiAction<int> onPageChanged;

    int pageCount() const;
    int currentPage() const { return page_; }
    // Moves to a page (clamped), easing there or at once.
    void SnapTo(int page, bool animate = true);

    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    // Lays the pages out along the content.
    void ApplyLayout() override;

protected:
    void LateUpdate(float dt) override;

private:
    ScrollRect* scroll() const;
    float stride() const;
    float width() const;
    // The page nearest the content's position.
    int NearestPage() const;

    int page_ = 0;
    int dragStartPage_ = 0;
    bool snapping_ = false;
};

}  // namespace cadence
