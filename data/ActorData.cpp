/*
 * Joins an outfit's table row with the player's stored progress on it. The columns are filled
 * through TableFields, while the unlock flag, ad count and lock type live in the preference store
 * under keys built from Id. The setters are const because they write to that store and leave the
 * row unchanged.
 */
#include "data/ActorData.h"

#include <limits>

#include "data/TableUtil.h"
#include "platform/Preferences.h"

namespace cadence {
namespace {
// Id 1000 with the unlock prefix and suffix gives "Actor_1000_isUnlock". Changing a part would
// orphan values already stored.
std::string RecordKey(const char* prefix, int id, const char* suffix) {
    return prefix + std::to_string(id) + suffix;
}
}  // namespace

int ActorData::GetUnlockNum(int i) const {
    const std::vector<int> numbers = TableUtil::IntArray(UnlockNum);
    // The largest int makes a missing price compare as unreachable instead of free.
    if (i < 0 || static_cast<std::size_t>(i) >= numbers.size())
        return std::numeric_limits<int>::max();
    return numbers[static_cast<std::size_t>(i)];
}

bool ActorData::IsUnlock() const {
    // The qualified name is needed because the LockType method hides the enum here. The table
    // column decides, not the type stored by SetLockType.
    const auto type = static_cast<cadence::LockType>(UnlockType);
    if (type == LockType::Free || type == LockType::Included) return true;
    return IsInUnlock() == 1;
}

void ActorData::SetIsUnlock(bool unlocked) const {
    SetIsInUnlock(unlocked ? 1 : 0);
}

int ActorData::IsInUnlock() const {
    return Preferences::Current().GetInt(RecordKey("Actor_", Id, "_isUnlock"), 0);
}
void ActorData::SetIsInUnlock(int value) const {
    Preferences::Current().SetInt(RecordKey("Actor_", Id, "_isUnlock"), value);
}
int ActorData::AdPlayCount() const {
    return Preferences::Current().GetInt(RecordKey("AdPlayCount_", Id, "_LockType"), 0);
}
void ActorData::SetAdPlayCount(int count) const {
    Preferences::Current().SetInt(RecordKey("AdPlayCount_", Id, "_LockType"), count);
}
LockType ActorData::LockType() const {
    // Until a type is stored for this outfit, the table's UnlockType is the answer.
    return static_cast<cadence::LockType>(
        Preferences::Current().GetInt(RecordKey("ActorLockType_", Id, "_LockType"), UnlockType));
}
void ActorData::SetLockType(cadence::LockType type) const {
    Preferences::Current().SetInt(RecordKey("ActorLockType_", Id, "_LockType"),
                                  static_cast<int>(type));
}

std::span<const TableField<ActorData>> ActorData::TableFields() {
    using A = ActorData;
    static constexpr TableField<A> kFields[] = {
        Field<&A::Id>("Id"),
        Field<&A::Name>("Name"),
        Field<&A::Model>("Model"),
        Field<&A::UnlockType>("UnlockType"),
        Field<&A::UnlockNum>("UnlockNum"),
        Field<&A::Icon>("Icon"),
        Field<&A::Level>("Level"),
    };
    return kFields;
}

}  // namespace cadence
