#pragma once

#include <vector>

#include "gameplay/colour/IColor.h"
#include "platform/Object.h"

namespace cadence {

// Shows the one object of its list that belongs to the current theme.
class ChangeObj : public IColor {
public:
    std::vector<Handle<GameObject>> GameList;  // one per theme; the object's children by default

    void OnInit() override;
    void Change(bool fromMessage) override;
};

}  // namespace cadence
