#pragma once

#include "services/IAdScreens.h"

namespace cadence {

// The advertisement manager's countdown (UIWaitAd on the top layer) and tips, while it lives.
class AdScreens : public IAdScreens {
public:
    void ShowWaitAd() override;
    void SetWaitAdTime(int seconds) override;
    void HideWaitAd() override;
    void ShowTip(std::string_view key) override;

private:
    Registration registration_{*this};
};

}  // namespace cadence
