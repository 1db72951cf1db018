#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/LayoutController.h"

namespace cadence {

// Lines up the active children of its object one after another along an axis, each at its
// own size, `spacing` apart, inside the rectangle less `padding` (left, right, top,
// bottom). `childAlignment` places the row within that area (and each child across it).
// With `fitContent` the object's own size along the axis becomes what the children need
// (a scroll view's content).
class LayoutGroup : public Component, public LayoutController {
public:
    enum class Alignment {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    };

    glm::vec4 padding{0.0f};
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::UpperLeft;
    bool fitContent = false;

    void ApplyLayout() override;

protected:
    // 0: a row along x (left to right), 1: a column along y (top to bottom).
    virtual int axis() const = 0;

private:
    std::vector<class RectTransform*> children_;  // kept to spare an allocation a frame
};

class HorizontalLayoutGroup : public LayoutGroup {
protected:
    int axis() const override { return 0; }
};

class VerticalLayoutGroup : public LayoutGroup {
protected:
    int axis() const override { return 1; }
};

}  // namespace cadence
