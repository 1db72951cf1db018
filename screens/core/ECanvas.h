#pragma once

namespace cadence {

// The three screen layers, drawn in this order: dialogs sit over full screens, overlays over
// everything.
enum class ECanvas : int {
    ECanvasMain = 0,    // full screens and in-game screens
    ECanvasMiddle = 1,  // dialogs over a full screen
    ECanvasTop = 2,     // reward boxes, tips, the ad wait
};

inline constexpr int kCanvasCount = 3;

}  // namespace cadence
