#pragma once

#include "gameplay/road/IObjRoad.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;

// A long road, stretched from its start to one unit past the next tile.
class ObjRoadLength : public IObjRoad {
public:
    Handle<GameObject> start;  // the two ends of the stretchable road (set in the template)
    Handle<GameObject> end;
    Handle<GameObject> 音浪父节点;  // shown once the colour theme has changed
    // Shared by all long roads: the theme has changed during this level.
    static inline bool isChangeColor = false;

    void Create() override;
    void Change();

protected:
    void Init() override;
};

}  // namespace cadence
