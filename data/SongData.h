#pragma once

#include <span>
#include <string>

#include "data/ITableItem.h"
#include "data/TableField.h"

namespace cadence {

enum class EUnlockType { eFree = 0, eCoin = 1, eIncluded = 2, eNone = 3 };

// One song of the catalogue with the player's progress on it. Found by SortId.
class SongData : public ITableItem {
public:
    int SongId = 0;
    int SortId = 0;
    std::string Name;
    std::string Author;
    int CornerLabe = 0;  // 1 hot, 2 the second badge
    std::string Cover;
    int DifficultyLevel = 0;  // 0..3
    int UnlockType = 0;       // an EUnlockType
    int UnlockNum = 0;        // coin price of eCoin songs
    std::string Note;         // chart name
    int Speed = 0;            // road speed; 0 means the default
    std::string MP3;          // audio name
    int Recommend = 0;
    float TryStart = 0;
    float TryEnd = 0;
    int Scene = 0;
    // Run time only.
    bool isPlaying = false;
    bool isDownLoad = false;
    std::string ingame_scenes;  // "new", "home", "over"
    std::string ingame_type;    // "free", "ad", "coin"

    int Key() const override { return SortId; }
    EUnlockType LockType() const { return static_cast<EUnlockType>(UnlockType); }

    // Stars and best score only ever rise: a lower or equal value is ignored.
    int StarNum() const;
    void SetStarNum(int stars) const;
    int BestScore() const;
    void SetBestScore(int score) const;
    // True with the all-songs switch, for free and included songs, or once bought.
    bool IsUnLock() const;
    void SetIsUnLock(bool unlocked) const;
    bool IsFav() const;
    void SetIsFav(bool favourite) const;

    static std::span<const TableField<SongData>> TableFields();
};

}  // namespace cadence
