/*
 * Turns numbers drawn elsewhere into a box's reward through fixed thresholds, with no randomness
 * of its own.
 */
#include "screens/rewards/BoxRewardDraw.h"

namespace cadence {
namespace {

struct Odds {
    int upTo100;  // draws below this give 100 coins
    int upTo200;  // below this 200, else 300
};

}  // namespace

int BoxRewardDraw::Coins(int taskType, int draw) {
    Odds odds{};
    switch (taskType) {
        case 1:
            // Draws 0-74 give 100 coins, 75-94 give 200 and 95-99 give 300: chances of 75%, 20%
            // and 5%.
            odds = {75, 95};
            break;
        case 2:
            odds = {60, 90};
            break;
        case 3:
            odds = {40, 80};
            break;
        default:
            return 0;
    }
    if (draw < odds.upTo100) return 100;
    if (draw < odds.upTo200) return 200;
    return 300;
}

bool BoxRewardDraw::WinsSong(int taskType, int secondDraw) {
    if (taskType == 3) return true;
    return taskType == 2 && secondDraw >= 50;
}

}  // namespace cadence
