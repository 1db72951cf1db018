/*
 * Writes a finished round into the profile; the coins rely on the amounts and the paid flag that
 * Begin set.
 */
#include "screens/result/ResultRecord.h"

#include "data/DataManager.h"
#include "data/Global.h"
#include "data/SongData.h"

namespace cadence {

bool ResultRecord::AddStars(const SongData& song, int stars) {
    if (!song.IsUnLock()) return false;
    DataManager::mCurrentSongStarNum = stars;
    DataManager::SetStarCount(DataManager::StarCount() + static_cast<float>(stars));
    // The total has risen already: 2 stars on a song holding 3 add 2 but leave its best.
    if (song.StarNum() >= stars) return false;
    song.SetStarNum(stars);
    return true;
}

int ResultRecord::StoreBestScore(const SongData& song, int score) {
    if (song.BestScore() < score) song.SetBestScore(score);
    return song.BestScore();
}

bool ResultRecord::OffersNewSongGift() {
    return DataManager::OpenSettlementCount() > 1 && !DataManager::IsShowFirstPopReward();
}

bool ResultRecord::CreditCoins() {
    if (isAddCoin) return false;
    // Flagged before paying, so a repeated call returns false above.
    isAddCoin = true;
    Global::AddCoin(roundCoins_ + hitCoins_, "");
    return true;
}

}  // namespace cadence
