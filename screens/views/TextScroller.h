#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

class RectTransform;

// Scrolls a text that is wider than its frame (this object's rectangle) back and forth, by
// `speed` canvas units a frame, `padding` past each end. A text that fits stays at its start
// position; the size is checked again whenever the text's width changes. `Index` counts the
// trips back: at 0 the text stops after reaching its right end; -1 bounces for ever.
class TextScroller : public Component {
public:
    Handle<GameObject> graphic;  // the text widget
    float padding = 0;
    float speed = 1;
    int Index = -1;

    bool isMoving() const { return moving_; }

protected:
    // Where the text rests when it fits.
    virtual glm::vec2 StartPosition(const RectTransform& text) const = 0;

    void Start() override;
    void Update(float dt) override;

private:
    float TextWidth(const RectTransform& text);
    void CheckSize(RectTransform& text);

    std::string measuredText_;
    float measuredSize_ = 0;
    float measuredWidth_ = 0;
    glm::vec2 startPosition_{0.0f};
    int startIndex_ = -1;
    float checkedWidth_ = -1;
    float maxDelta_ = 0;
    float direction_ = -1;
    bool moving_ = false;
    bool started_ = false;
};

}  // namespace cadence
