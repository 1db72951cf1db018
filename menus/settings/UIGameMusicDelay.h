#pragma once

#include "screens/core/UI.h"

namespace cadence {

class MusicDelayTool;

// The music delay calibration screen, reached from the settings; its tool does the work.
class UIGameMusicDelay : public UI {
public:
    MusicDelayTool* tool = nullptr;

    void Close();

protected:
    void Init() override;
    void Show() override;
    void Hide() override {}
};

}  // namespace cadence
