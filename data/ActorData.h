#pragma once

#include <span>
#include <string>

#include "data/ITableItem.h"
#include "data/LockType.h"
#include "data/TableField.h"

namespace cadence {

// One outfit record: a ball, road, scene or item (ids 1000+, 2000+, 3000+, 5000+).
class ActorData : public ITableItem {
public:
    int Id = 0;
    std::string Name;       // localization key
    std::string Model;      // template name under the table's resource folder
    int UnlockType = 0;     // a LockType
    std::string UnlockNum;  // "|"-separated; element 0 is the coin price or ad count
    std::string Icon;
    int Level = 0;
    // Resource paths of the preloaded templates; empty when none was found.
    std::string resObj;
    std::string resObj2;
    std::string resObjLength;

    int Key() const override { return Id; }
    // Element i of UnlockNum, or 2147483647 when there is none.
    int GetUnlockNum(int i) const;

    // Free and Included outfits are always unlocked; others read the stored flag.
    bool IsUnlock() const;
    void SetIsUnlock(bool unlocked) const;
    int IsInUnlock() const;
    void SetIsInUnlock(int value) const;
    int AdPlayCount() const;
    void SetAdPlayCount(int count) const;
    cadence::LockType LockType() const;
    void SetLockType(cadence::LockType type) const;

    static std::span<const TableField<ActorData>> TableFields();
};

}  // namespace cadence
