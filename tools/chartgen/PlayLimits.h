#pragma once

namespace cadence::chartgen {

// What a player can do, for the playability check. The finger limit is one swipe across the whole
// screen in a quarter of a second; at the default drag sensitivity (7 world units per screen width)
// that moves the ball 28 units per second. The margin keeps the ball that far inside
// every landing and item range and outside every barrier, for frame timing. A sliding
// tile or item is only where the chart says at the note's time: its range shrinks by the
// distance it slides in the early landing and one frame. While the twin ball splits off the
// ball cannot be steered at all.
struct PlayLimits {
    double minJump = 0.25;      // s: shorter jumps barely leave the tile
    double leadIn = 2.0;        // s before the first note
    double fingerSpeed = 28.0;  // world units per second
    double margin = 0.1;        // world units
    double slideSpeed = 1.0;    // world units per second: road speed / 10
    // The twin-ball split turns steering off while the twin slides across; its trigger
    // reaches out ahead of the item, so the pause may begin a little before the item's time.
    double splitPause = 0.5;  // s
    double splitEarly = 0.1;  // s
};

}  // namespace cadence::chartgen
