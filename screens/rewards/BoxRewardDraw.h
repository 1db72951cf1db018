#pragma once

namespace cadence {

// The odds of a task box: coins by a draw of 0-99 per box type, and whether a song comes
// with them (never from type 1, half the time from type 2, always from type 3).
class BoxRewardDraw {
public:
    // 100, 200 or 300; 0 for a type without a box.
    static int Coins(int taskType, int draw);
    // Whether the box's song candidate is won, given the second draw type 2 makes.
    static bool WinsSong(int taskType, int secondDraw);
    // Box types 2 and 3 offer a song.
    static bool OffersSong(int taskType) { return taskType == 2 || taskType == 3; }
};

}  // namespace cadence
