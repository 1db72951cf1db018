#pragma once

namespace cadence {

// A component that places its object's children (layout groups, recycling lists). The UI
// runs it each time it walks the tree, before it visits the children, so they are drawn and
// hit where it puts them.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void ApplyLayout() = 0;
};

}  // namespace cadence
