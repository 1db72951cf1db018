#pragma once

#include <span>

#include "data/ITableItem.h"
#include "data/TableField.h"

namespace cadence {

enum class RewardType { Coin = 0, Charact = 1, Road = 2 };

// One day of the daily reward: coins, a ball or a road.
class RewardDayData : public ITableItem {
public:
    int Id = 0;
    int Type = 0;   // a RewardType
    int Value = 0;  // coin amount, or the id of the ball or road

    int Key() const override { return Id; }
    RewardType rewardType() const { return static_cast<RewardType>(Type); }
    bool IsUnlock() const;
    void SetIsUnlock(bool unlocked) const;

    static std::span<const TableField<RewardDayData>> TableFields();
};

}  // namespace cadence
