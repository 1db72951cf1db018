#pragma once

#include <span>
#include <string>

#include "data/ITableItem.h"
#include "data/TableField.h"

namespace cadence {

enum class TaskRewardType { Box1 = 1, Box2 = 2, Box3 = 3 };

// One round task: reach TaskValue stars to open its reward box.
class TaskData : public ITableItem {
public:
    int Id = 0;
    int TaskType = 0;
    int TaskValue = 0;  // stars needed
    std::string RewardType;
    std::string RewardValue;
    int TempTaskVale = 0;  // copy of TaskValue made when the table is read

    int Key() const override { return Id; }
    // The player's star total, capped at TaskValue.
    float SelfTaskValue() const;
    bool isComplate() const { return SelfTaskValue() >= float(TaskValue); }
    TaskRewardType ERewardType() const { return static_cast<TaskRewardType>(TaskType); }
    bool IsUnlock() const;
    void SetIsUnlock(bool unlocked) const;

    static std::span<const TableField<TaskData>> TableFields();
};

}  // namespace cadence
