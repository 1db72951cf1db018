#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

// Fits a list into what a panel leaves below its header once, when it starts: `child` gets
// the height of `parent` less `filter`'s height and `OffsetY`, and this widget that height
// plus the child's vertical offset, so the whole of it scrolls.
class ContentSizeFilterEx : public Component {
public:
    Handle<GameObject> parent;
    Handle<GameObject> child;
    Handle<GameObject> filter;
    float OffsetY = 0;

protected:
    void Start() override;
};

}  // namespace cadence
