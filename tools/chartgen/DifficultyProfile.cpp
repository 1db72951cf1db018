/*
 * Builds the tuning values for a chart from its difficulty number. For clamps the number once and
 * then reads a four-entry row for most values, so one column of the table describes one
 * difficulty. longestJumpBeats is not set here and keeps its default of 2 at each difficulty.
 */
#include "tools/chartgen/DifficultyProfile.h"

#include <algorithm>
#include <array>

namespace cadence::chartgen {
namespace {

// The value for difficulty d of four, easiest first.
double Pick(int d, const std::array<double, 4>& values) {
    // The index is not checked here; the clamp in For keeps it within 0 to 3.
    return values[static_cast<std::size_t>(d)];
}

}  // namespace

DifficultyProfile DifficultyProfile::For(int difficulty) {
    const int d = std::clamp(difficulty, 0, 3);
    DifficultyProfile p;
    p.tileGapBeats = Pick(d, {1.0, 0.6, 0.5, 0.5});
    // The larger gap wins: at difficulty 1 with a 0.4 s beat, 0.6 beats is 0.24 s, so the 0.3 s
    // here decides.
    p.tileGapSeconds = Pick(d, {0.5, 0.3, 0.28, 0.26});
    p.offBeatDrums = d >= 1;
    p.offBeatMelody = d >= 1;
    p.weakBeatsNeedDrum = d == 0;
    p.tilePrice = Pick(d, {3.5, 3.5, 2.5, 2.0});
    p.calmTilePrice = Pick(d, {5.0, 5.0, 5.0, 5.0});
    p.airCost = Pick(d, {3.0, 3.0, 3.0, 3.0});
    p.varietyBonus = Pick(d, {0.0, 3.5, 4.5, 4.5});
    p.syncopationBonus = Pick(d, {0.0, 2.0, 3.0, 4.0});
    p.fillBonus = Pick(d, {0.0, 6.0, 8.0, 8.0});
    p.fillBars = d >= 2 ? 2 : 4;
    p.longNoteChance = Pick(d, {0.5, 0.45, 0.4, 0.35});
    p.pairChance = Pick(d, {0.5, 0.6, 0.7, 0.8});
    p.slideChance = Pick(d, {0.04, 0.08, 0.12, 0.16});
    p.spread = Pick(d, {0.55, 0.8, 1.0, 1.13});
    p.stepCap = Pick(d, {0.5, 0.8, 1.1, 1.4});
    p.designSpeed = Pick(d, {2.5, 3.5, 4.5, 5.5});
    p.itemGapSeconds = Pick(d, {0.9, 0.6, 0.45, 0.35});
    p.itemJitter = Pick(d, {0.1, 0.15, 0.2, 0.25});
    p.slideItemChance = Pick(d, {0.05, 0.1, 0.15, 0.2});
    p.longItemChance = Pick(d, {0.3, 0.35, 0.4, 0.45});
    p.twinSplit = d >= 2;
    p.barrierChance = Pick(d, {0.05, 0.08, 0.12, 0.2});
    p.barrierGapSeconds = Pick(d, {6.0, 4.0, 3.0, 2.0});
    p.gateChance = Pick(d, {0.0, 0.0, 0.25, 0.4});
    return p;
}

}  // namespace cadence::chartgen
