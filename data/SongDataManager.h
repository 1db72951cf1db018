#pragma once

#include <random>
#include <string>
#include <vector>

#include "data/InsertionOrderedMap.h"
#include "data/LangEnum.h"
#include "data/SongData.h"
#include "data/TableManager.h"

namespace cadence {

// The song catalogue: the song table of this launch, indexed by id, audio name and badge, and
// the queries that pick songs for the song list, the result screen and reward boxes. Every
// dictionary enumerates in table order. Queries that draw take the game's random source so
// a seeded run repeats itself.
class SongDataManager : public TableManager<SongData, SongDataManager> {
public:
    static constexpr int RecommendSongListCount = 5;

    // Decided once per process, on first use: the review table while the store review runs,
    // else the table of the player's language. A language change takes effect next launch.
    static std::string TableName();
    static std::string TableNameFor(bool auditState, LangEnum language);

    InsertionOrderedMap<int, SongData*> SondIdDic;             // every song by SongId
    InsertionOrderedMap<int, SongData*> HotDic;                // CornerLabe 1
    InsertionOrderedMap<std::string, SongData*> MusicNameDic;  // every song by MP3
    // Split by IsUnLock as of the last RefreshData; empty before it.
    InsertionOrderedMap<int, SongData*> UnLockDic;
    InsertionOrderedMap<int, SongData*> LockDic;

    // Parses the table again; the dictionaries are rebuilt and the unlock split emptied, so
    // song pointers taken before (DataManager::mCurrentSong too) must be taken again.
    void Reload();
    void RefreshData();

    std::vector<SongData*> GetFavDic();
    // Up to RecommendSongListCount songs for the result screen, starting one row further on
    // each call (the cursor DataManager::RecommendSongListIndex), locked songs for sale first.
    std::vector<SongData*> GetRecommendedSongList();
    // A locked song for sale for a reward box, preferring recommended ones; nullptr when none.
    // With two or more candidates the last one is never drawn.
    SongData* GetBoxSong(std::mt19937& random);

    std::vector<SongData*> GetUnlocked();
    // The unlocked song with the fewest stars (a random one among equals), else row 0;
    // nullptr for an empty catalogue.
    SongData* GetUnLockStarSort(std::mt19937& random);
    // The songs from the cursor row on, topped up from row 0 to five, shuffled once the
    // player has seen a result screen.
    std::vector<SongData*> GetNewRecommendedSongList(std::mt19937& random);
    // Ten songs at random, locked ones first.
    std::vector<SongData*> GetUnlockDic(std::mt19937& random);
    // Moves every song of `list` into the result in random order, emptying `list`. The song
    // that was last in `list` always ends up last.
    static std::vector<SongData*> Daluan(std::vector<SongData*>& list, std::mt19937& random);

private:
    friend class Singleton<SongDataManager>;
    SongDataManager();

    void Index();
};

}  // namespace cadence
