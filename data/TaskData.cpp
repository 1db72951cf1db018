/*
 * Works out a task's progress from the star total, keeps its unlock flag in Preferences under a
 * key built from Id, and lists the columns the table reader fills.
 */
#include "data/TaskData.h"

#include <algorithm>

#include "data/DataManager.h"
#include "platform/Preferences.h"

namespace cadence {
namespace {
std::string UnlockKey(int id) {
    return "TaskData_" + std::to_string(id) + "_isUnlock";
}
}  // namespace

float TaskData::SelfTaskValue() const {
    // With TaskValue 30, 45 stars give 30 (complete) and 12 stars give 12 (not complete).
    return std::min(DataManager::StarCount(), float(TaskValue));
}

bool TaskData::IsUnlock() const {
    return Preferences::Current().GetInt(UnlockKey(Id), 0) == 1;
}
void TaskData::SetIsUnlock(bool unlocked) const {
    Preferences::Current().SetInt(UnlockKey(Id), unlocked ? 1 : 0);
}

std::span<const TableField<TaskData>> TaskData::TableFields() {
    using T = TaskData;
    // Static because GetPropertyInfos keeps pointers into this array after the span is gone.
    // TempTaskVale is not listed, so parsing leaves it at 0.
    static constexpr TableField<T> kFields[] = {
        Field<&T::Id>("Id"),
        Field<&T::TaskType>("TaskType"),
        Field<&T::TaskValue>("TaskValue"),
        Field<&T::RewardType>("RewardType"),
        Field<&T::RewardValue>("RewardValue"),
    };
    return kFields;
}

}  // namespace cadence
