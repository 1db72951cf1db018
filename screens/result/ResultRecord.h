#pragma once

namespace cadence {

class SongData;

// What a finished round leaves in the profile: the stars (every game adds its stars to the
// total, a song keeps its best), the best score, and the coins, paid exactly once however
// the result screen is left.
class ResultRecord {
public:
    // Starts the record of a new result, owing the coins picked up in the round and its
    // accuracy coins. They are taken as the screen shows: when the player leaves for another
    // round, that round's build resets the counters before this screen is hidden.
    void Begin(int roundCoins, int hitCoins) {
        isAddCoin = false;
        roundCoins_ = roundCoins;
        hitCoins_ = hitCoins;
    }
    int hitCoins() const { return hitCoins_; }

    // Adds the round's stars when the song is unlocked (a trial adds nothing). True when the
    // song's own star count rose, so its list item needs a redraw.
    static bool AddStars(const SongData& song, int stars);
    // Stores the score when it beats the song's best; returns the best.
    static int StoreBestScore(const SongData& song, int score);
    // The second result screen of a player offers the one-time new-song gift.
    static bool OffersNewSongGift();

    // Pays the coins picked up in the round plus the accuracy coins, once. False when paid
    // already.
    bool CreditCoins();

    bool isAddCoin = false;

private:
    int roundCoins_ = 0;
    int hitCoins_ = 0;
};

}  // namespace cadence
