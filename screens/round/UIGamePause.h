#pragma once

#include "screens/core/UI.h"

namespace cadence {

// The pause dialog: continue through the resume overlay, or leave through the result screen
// (the game stays paused; no game-over call is made).
class UIGamePause : public UI {
public:
    void Continue();
    void Back();

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
};

}  // namespace cadence
