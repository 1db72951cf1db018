#pragma once

namespace cadence::chartgen {

// How a chart of each difficulty (0 Easy, 1 Normal, 2 Hard, 3 Insane) is laid out. Every
// value grows or shrinks monotonically with the difficulty, so a harder chart of the same
// song is at least as dense and as wide.
struct DifficultyProfile {
    // Tiles: at least this far apart (the larger of the two).
    double tileGapBeats = 1;
    double tileGapSeconds = 0.5;
    // Which events may carry a tile off the beat: drums, then melody onsets.
    bool offBeatDrums = false;
    bool offBeatMelody = false;
    // Easy keeps the weak beats only where a drum plays.
    bool weakBeatsNeedDrum = true;
    // What a tile costs against its sound's weight: the price in the loudest section, and
    // what the quietest adds; the air a jump spends beyond one beat costs airCost per beat in
    // the loudest section, nothing in the quietest. Jumps off the one-beat pulse earn the
    // bonus; longer jumps than longestJumpBeats only where the music leaves no choice.
    double tilePrice = 4;
    double calmTilePrice = 4;
    double airCost = 3;
    double varietyBonus = 0;
    double syncopationBonus = 0;  // per tile on an off-beat eighth
    double fillBonus = 0;         // and more in the last bar of every phrase of fillBars
    int fillBars = 4;
    double longestJumpBeats = 2;
    double longNoteChance = 0.5;  // per four-bar phrase with a held note
    double pairChance = 0.5;      // per tile on a chord change
    double slideChance = 0.04;    // per single tile
    // Lateral layout: tiles within +-spread, moved at most stepCap per jump and designSpeed
    // units per second, so the intended line is far inside what a finger can do.
    double spread = 0.55;
    double stepCap = 0.5;
    double designSpeed = 2.5;
    // Items.
    double itemGapSeconds = 0.9;
    double itemJitter = 0.1;
    double slideItemChance = 0.05;
    double longItemChance = 0.3;  // per four-bar phrase with a held lead note
    // The twin-ball split, once, where the song lifts most.
    bool twinSplit = false;
    // Barriers.
    double barrierChance = 0.08;
    double barrierGapSeconds = 3;
    double gateChance = 0;  // two barriers with the ball's line between them

    static DifficultyProfile For(int difficulty);
};

}  // namespace cadence::chartgen
