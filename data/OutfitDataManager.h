#pragma once

#include <vector>

#include "data/ActorData.h"
#include "data/TableManager.h"

namespace cadence {

// What the four outfit tables (balls, items, roads, scenes) share.
template <class U>
class OutfitDataManager : public TableManager<ActorData, U> {
public:
    // In table order: stored flag 0 and an unlock type other than Free, Included, Activty.
    std::vector<ActorData*> GetInLockList() {
        std::vector<ActorData*> locked;
        for (ActorData& a : this->mItemArray) {
            const auto type = static_cast<LockType>(a.UnlockType);
            if (a.IsInUnlock() == 0 && type != LockType::Free && type != LockType::Included &&
                type != LockType::Activty)
                locked.push_back(&a);
        }
        return locked;
    }
};

}  // namespace cadence
