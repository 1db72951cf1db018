#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;

// While enabled, keeps a copy of the template `obj` (a resource path: the engine copies
// objects by building their template), as its child or at its position.
class ActiveClone : public Component {
public:
    std::string obj;
    bool isSetParent = true;
    bool isSetParentPos = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<GameObject> copy_;
};

}  // namespace cadence
