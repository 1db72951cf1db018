#pragma once

#include <functional>

#include "screens/core/UI.h"

namespace cadence {

// The overlay between a pause or a revive and the game going on: play resumes only when the
// player taps it.
class UIGameCountDown : public UI {
public:
    // The overlay made last, or null. Screens are reused, so it stays while hidden.
    static UIGameCountDown* Instace() { return instance_; }

    // The screen the overlay was opened from (the revive flow sets it).
    UI* previousUI = nullptr;
    // What the tap does; run once, then cleared.
    std::function<void()> OverAction;

    // The player's tap: the overlay closes and the continuation runs.
    void Tap();

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    static inline UIGameCountDown* instance_ = nullptr;
};

}  // namespace cadence
