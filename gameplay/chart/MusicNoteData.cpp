#include "gameplay/chart/MusicNoteData.h"

#include "gameplay/chart/RoadLayout.h"

namespace cadence {

void MusicNoteData::Init(int index) {
    if (inited) return;
    inited = true;
    cubeList.clear();
    Index = index;
    StartTime /= 1000;
    EndTime /= 1000;
}

float MusicNoteData::TileX() const {
    return road::TileX(Line);
}

float MusicNoteData::ItemX() const {
    return road::ItemX(Line);
}

std::shared_ptr<MusicNoteData> MusicNoteData::CopyAsTile() const {
    auto copy = std::make_shared<MusicNoteData>();
    copy->StartTime = StartTime;
    copy->EndTime = EndTime;
    copy->IsHit = IsHit;
    copy->Index = Index;
    copy->Line = Line;
    copy->eType = EType::RoadCube;
    return copy;
}

std::span<const TableField<MusicNoteData>> MusicNoteData::TableFields() {
    using M = MusicNoteData;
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
