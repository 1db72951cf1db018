/*
 * Stores the player's progress on a song in Preferences and describes the catalogue's columns.
 * Progress is read from storage on each call, not cached in the object. Its keys start with
 * SongId, not the SortId used for lookup, so reordering the catalogue leaves progress with its
 * song.
 */
#include "data/SongData.h"

#include "data/GMControl.h"
#include "platform/Preferences.h"

namespace cadence {
namespace {

// Song 7 with "_StarNum" gives "7_StarNum". Changing a suffix would orphan the values already
// stored under it.
std::string SongKey(int songId, const char* suffix) {
    return std::to_string(songId) + suffix;
}

// A missing key counts as 0, so a first value of 0 or less is not written.
void Raise(const std::string& key, int value) {
    if (value > Preferences::Current().GetInt(key, 0)) Preferences::Current().SetInt(key, value);
}

}  // namespace

int SongData::StarNum() const {
    return Preferences::Current().GetInt(SongKey(SongId, "_StarNum"), 0);
}
void SongData::SetStarNum(int stars) const {
    Raise(SongKey(SongId, "_StarNum"), stars);
}
int SongData::BestScore() const {
    return Preferences::Current().GetInt(SongKey(SongId, "_BestScore"), 0);
}
void SongData::SetBestScore(int score) const {
    Raise(SongKey(SongId, "_BestScore"), score);
}

// The stored flag is read last, so clearing it does not lock a free or included song, nor any song
// while the all-songs switch is on.
bool SongData::IsUnLock() const {
    if (GMControl::isAllSongUnlock) return true;
    if (LockType() == EUnlockType::eFree || LockType() == EUnlockType::eIncluded) return true;
    return Preferences::Current().GetInt(SongKey(SongId, "_IsUnLock"), 0) == 1;
}
// This changes only the stored flag; SongDataManager's UnLockDic and LockDic follow at its next
// RefreshData.
void SongData::SetIsUnLock(bool unlocked) const {
    Preferences::Current().SetInt(SongKey(SongId, "_IsUnLock"), unlocked ? 1 : 0);
}
bool SongData::IsFav() const {
    return Preferences::Current().GetInt(SongKey(SongId, "_IsFav"), 0) == 1;
}
void SongData::SetIsFav(bool favourite) const {
    Preferences::Current().SetInt(SongKey(SongId, "_IsFav"), favourite ? 1 : 0);
}

std::span<const TableField<SongData>> SongData::TableFields() {
    using S = SongData;
    // The array is static because the returned span only refers to it.
    static constexpr TableField<S> kFields[] = {
        Field<&S::SongId>("SongId"),
        Field<&S::SortId>("SortId"),
        Field<&S::Name>("Name"),
        Field<&S::Author>("Author"),
        Field<&S::CornerLabe>("CornerLabe"),
        Field<&S::Cover>("Cover"),
        Field<&S::DifficultyLevel>("DifficultyLevel"),
        Field<&S::UnlockType>("UnlockType"),
        Field<&S::UnlockNum>("UnlockNum"),
        Field<&S::Note>("Note"),
        Field<&S::Speed>("Speed"),
        Field<&S::MP3>("MP3"),
        Field<&S::Recommend>("Recommend"),
        Field<&S::TryStart>("TryStart"),
        Field<&S::TryEnd>("TryEnd"),
        Field<&S::Scene>("Scene"),
    };
    return kFields;
}

}  // namespace cadence
