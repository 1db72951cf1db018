/*
 * Binds the chart's column names to the members of MusicNoteData, so code handling the table can
 * reach each field through its entry.
 */
#include "gameplay/MusicNoteData.h"

namespace cadence {

std::span<const TableField<MusicNoteData>> MusicNoteData::TableFields() {
    using M = MusicNoteData;
    // Being static, the array outlives the call, which the returned span needs because it only
    // points at the entries and does not own them.
    static constexpr TableField<M> kFields[] = {
        Field<&M::Line>("Line"),
        Field<&M::StartTime>("StartTime"),
        Field<&M::EndTime>("EndTime"),
        Field<&M::Duration>("Duration"),
        Field<&M::Item>("Item"),
        Field<&M::Condition>("Condition"),
        Field<&M::Action>("Action"),
        Field<&M::SoundEffects>("SoundEffects"),
        Field<&M::Volume>("Volume"),
        Field<&M::IsHit>("IsHit"),
        Field<&M::Gunbolt>("Gunbolt"),
        Field<&M::eType>("eType"),
        Field<&M::bossTargetNum>("bossTargetNum"),
        Field<&M::discolor>("discolor"),
        Field<&M::Event>("Event"),
        Field<&M::Skin>("Skin"),
    };
    return kFields;
}

}  // namespace cadence
