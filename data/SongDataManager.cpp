/*
 * Picks the song table for this launch, indexes its rows and answers the queries that choose
 * songs. The dictionaries and query results hold pointers into mItemArray, so they last only until
 * the next Reload. Index fills the fixed dictionaries, while RefreshData fills the locked and
 * unlocked split and has to be called again after an unlock. Both recommendation queries move one
 * shared cursor in DataManager, and the random ones draw through DrawBeforeLast, directly or by
 * way of Daluan.
 */
#include "data/SongDataManager.h"

#include <algorithm>
#include <functional>

#include "content/AuditDataManager.h"
#include "data/DataManager.h"
#include "platform/Log.h"

namespace cadence {
namespace {

using SongList = std::vector<SongData*>;

bool IsLocked(const SongData& song) {
    return !song.IsUnLock();
}
// Locked and not free: what recommendations and reward boxes try to offer first.
bool IsForSale(const SongData& song) {
    return IsLocked(song) && song.LockType() != EUnlockType::eFree;
}
// Together with IsOtherForSale this splits the songs for sale into two groups that do not overlap.
bool IsRecommendedForSale(const SongData& song) {
    return IsForSale(song) && song.Recommend == 1;
}
bool IsOtherForSale(const SongData& song) {
    return IsForSale(song) && song.Recommend != 1;
}

// Uniform over 0 .. count - 2 (0 for a single entry): the last entry is never drawn while
// there are others. Recommendations and boxes have always drawn this way.
std::size_t DrawBeforeLast(std::mt19937& random, std::size_t count) {
    // The count is unsigned, so the test keeps count - 2 from wrapping for 0 or 1. An empty list
    // would still yield index 0, so callers rule that out first.
    const std::size_t last = count >= 2 ? count - 2 : 0;
    return std::uniform_int_distribution<std::size_t>(0, last)(random);
}

SongList Select(std::vector<SongData>& songs, const std::function<bool(const SongData&)>& keep) {
    SongList selected;
    for (SongData& song : songs)
        if (keep(song)) selected.push_back(&song);
    return selected;
}

// The cursor row, or 0 (stored back) once it has run past the end.
int CursorRow(int row, int count) {
    // With an empty table any row is out of range; the 0 returned is harmless because the callers'
    // loops then do not run.
    if (row < 0 || row >= count) {
        DataManager::RecommendSongListIndex = 0;
        return 0;
    }
    return row;
}

}  // namespace

std::string SongDataManager::TableName() {
    // The static is set on the first call, so the audit state and the system language must be
    // settled before anything asks for the name.
    static const std::string name =
        TableNameFor(AuditDataManager::Instance().AuditState, DataManager::SystemLanguage());
    return name;
}

std::string SongDataManager::TableNameFor(bool auditState, LangEnum language) {
    // The audit state outranks the language.
    if (auditState) return "SongData_Android_a";
    switch (language) {
        case LangEnum::Arabic:
            return "SongData_Android_ar";
        case LangEnum::Japanese:
        case LangEnum::Korean:
        case LangEnum::ChineseSimplified:
        case LangEnum::ChineseTraditional:
            return "SongData_Android_tw_jp_kr";
        case LangEnum::Portuguese:
            return "SongData_Android_pt";
        case LangEnum::Russian:
            return "SongData_Android_ru";
        case LangEnum::Spanish:
            return "SongData_Android_es";
        case LangEnum::Thai:
            return "SongData_Android_th";
        case LangEnum::Vietnamese:
            return "SongData_Android_vn";
        default:
            return "SongData_Android";
    }
}

SongDataManager::SongDataManager() {
    Index();
}

void SongDataManager::Reload() {
    // The rows must be parsed first, since Index stores their addresses.
    TableManager::Reload();
    Index();
}

void SongDataManager::Index() {
    // All five dictionaries are emptied because after a reload their pointers would refer to old
    // rows. The last two stay empty until RefreshData.
    SondIdDic.clear();
    HotDic.clear();
    MusicNameDic.clear();
    UnLockDic.clear();
    LockDic.clear();
    for (SongData& song : mItemArray) {
        // Ids and audio names must be unique; a repeat keeps the first row in the index.
        if (!SondIdDic.Add(song.SongId, &song))
            Log::Error(TableName() + ": SongId " + std::to_string(song.SongId) +
                       " appears twice; the later row is not indexed.");
        if (song.CornerLabe == 1) HotDic.Add(song.SongId, &song);
        if (!MusicNameDic.Add(song.MP3, &song))
            Log::Error(TableName() + ": MP3 \"" + song.MP3 +
                       "\" appears twice; the later row is not indexed.");
    }
}

// Takes a snapshot: each row goes into exactly one of the two dictionaries by its unlock state at
// this moment.
void SongDataManager::RefreshData() {
    UnLockDic.clear();
    LockDic.clear();
    for (SongData& song : mItemArray)
        (song.IsUnLock() ? UnLockDic : LockDic).Add(song.SongId, &song);
}

SongList SongDataManager::GetFavDic() {
    return Select(mItemArray, [](const SongData& song) { return song.IsFav(); });
}

SongList SongDataManager::GetRecommendedSongList() {
    const int count = GetAllCount();
    // The cursor counts steps, not rows: at index 3 with an interval of 2 the search starts at row
    // 6.
    const int start = CursorRow(
        DataManager::RecommendSongListIndex * DataManager::RecommendSongListInterval, count);
    SongList result;
    // Ignores songs already listed and anything beyond the fifth, so the passes below may overlap
    // freely.
    auto add = [&result](SongData& song) {
        if (result.size() < static_cast<std::size_t>(RecommendSongListCount) &&
            std::find(result.begin(), result.end(), &song) == result.end())
            result.push_back(&song);
    };
    // The first result screen ever offers the second row first, locked or not.
    if (DataManager::OpenSettlementCount() == 0 && count > 1) add(mItemArray[1]);
    // The passes run from most to least wanted, each over the rows from `start` to the end. Rows
    // before `start` are not revisited, so near the end of the table the result can hold fewer
    // than five songs.
    const std::function<bool(const SongData&)> passes[] = {
        IsRecommendedForSale, IsOtherForSale, IsLocked,
        [](const SongData& song) { return song.IsUnLock(); }};
    for (const auto& pass : passes)
        for (int i = start; i < count; ++i)
            if (pass(mItemArray[static_cast<std::size_t>(i)]))
                add(mItemArray[static_cast<std::size_t>(i)]);
    // Moves on only after this call has used the cursor. GetNewRecommendedSongList advances the
    // same one.
    ++DataManager::RecommendSongListIndex;
    return result;
}

SongData* SongDataManager::GetBoxSong(std::mt19937& random) {
    SongList candidates = Select(mItemArray, IsRecommendedForSale);
    if (candidates.empty()) candidates = Select(mItemArray, IsOtherForSale);
    // Must precede the draw, which needs at least one candidate.
    if (candidates.empty()) return nullptr;
    return candidates[DrawBeforeLast(random, candidates.size())];
}

SongList SongDataManager::GetUnlocked() {
    return Select(mItemArray, [](const SongData& song) { return song.IsUnLock(); });
}

SongData* SongDataManager::GetUnLockStarSort(std::mt19937& random) {
    SongList unlocked = GetUnlocked();
    // With nothing unlocked the first row is returned even though it is locked.
    if (unlocked.empty()) return mItemArray.empty() ? nullptr : &mItemArray.front();
    // Daluan empties `unlocked`, so only `shuffled` may be used from here on.
    SongList shuffled = Daluan(unlocked, random);
    // Stable, so equal star counts keep their shuffled order.
    std::stable_sort(shuffled.begin(), shuffled.end(), [](const SongData* a, const SongData* b) {
        return a->StarNum() < b->StarNum();
    });
    return shuffled.front();
}

SongList SongDataManager::GetNewRecommendedSongList(std::mt19937& random) {
    const int count = GetAllCount();
    // Here the cursor is a row number itself, without the interval GetRecommendedSongList applies.
    const int start = CursorRow(DataManager::RecommendSongListIndex, count);
    SongList list;
    // This part has no limit of five: 20 songs with the cursor at 3 give 17. Seven songs with the
    // cursor at 5 give rows 5 and 6, topped up with 0, 1 and 2.
    for (int i = start; i < count; ++i)
        list.push_back(&mItemArray[static_cast<std::size_t>(i)]);
    // Topped up from the top, repeats allowed; a short table is gone through once.
    for (int i = 0; i < count && list.size() < static_cast<std::size_t>(RecommendSongListCount);
         ++i)
        list.push_back(&mItemArray[static_cast<std::size_t>(i)]);
    ++DataManager::RecommendSongListIndex;
    return DataManager::OpenSettlementCount() != 0 ? Daluan(list, random) : list;
}

SongList SongDataManager::GetUnlockDic(std::mt19937& random) {
    constexpr std::size_t kWanted = 10;
    SongList all = Select(mItemArray, [](const SongData&) { return true; });
    SongList locked;
    SongList unlocked;
    // Walks a shuffled copy of the catalogue, sorting songs by lock state until ten locked ones
    // are found.
    for (SongData* song : Daluan(all, random)) {
        if (locked.size() == kWanted) break;
        (song->IsUnLock() ? unlocked : locked).push_back(song);
    }
    // The loop stops at ten locked songs, so the subtraction cannot wrap. Six locked and 30
    // unlocked give a top-up of 4; a catalogue of fewer than ten songs is returned whole.
    const std::size_t topUp = std::min(kWanted - locked.size(), unlocked.size());
    locked.insert(locked.end(), unlocked.begin(), unlocked.begin() + std::ptrdiff_t(topUp));
    return locked;
}

SongList SongDataManager::Daluan(SongList& list, std::mt19937& random) {
    SongList result;
    result.reserve(list.size());
    while (!list.empty()) {
        // For A, B, C the first draw is A or B, the second takes the other, and C is left for
        // last. An empty list makes no draw at all.
        const auto pick = list.begin() + std::ptrdiff_t(DrawBeforeLast(random, list.size()));
        result.push_back(*pick);
        list.erase(pick);
    }
    return result;
}

}  // namespace cadence
