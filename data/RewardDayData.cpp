/*
 * Keeps a reward day's unlocked flag in Preferences under a key built from its Id, such as
 * "RewardDay_3_isUnlock", and describes the table columns. A day with no stored value reads as
 * locked.
 */
#include "data/RewardDayData.h"

#include <string>

#include "platform/Preferences.h"

namespace cadence {
namespace {
std::string UnlockKey(int id) {
    return "RewardDay_" + std::to_string(id) + "_isUnlock";
}
}  // namespace

bool RewardDayData::IsUnlock() const {
    return Preferences::Current().GetInt(UnlockKey(Id), 0) == 1;
}
void RewardDayData::SetIsUnlock(bool unlocked) const {
    Preferences::Current().SetInt(UnlockKey(Id), unlocked ? 1 : 0);
}

std::span<const TableField<RewardDayData>> RewardDayData::TableFields() {
    using R = RewardDayData;
    // Static storage keeps the returned span valid after the call.
    static constexpr TableField<R> kFields[] = {Field<&R::Id>("Id"), Field<&R::Type>("Type"),
                                                Field<&R::Value>("Value")};
    return kFields;
}

}  // namespace cadence
