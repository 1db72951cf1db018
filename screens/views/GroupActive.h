#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

// Shows one group of objects and hides another while it is enabled, and the reverse while
// it is not (a tab's selected and unselected looks).
class GroupActive : public Component {
public:
    std::vector<Handle<GameObject>> sceneObjects;
    std::vector<Handle<GameObject>> unSceneObjects;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool enabled) const;
};

}  // namespace cadence
