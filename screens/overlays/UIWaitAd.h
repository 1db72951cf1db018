#pragma once

#include <optional>

#include "screens/core/UI.h"
#include "screens/core/UIAni.h"

namespace cadence {

class GameObject;

// The countdown shown while a rewarded video is still loading. The advertisement manager
// shows it, counts it down and closes it by playing its "Hide" animation.
class UIWaitAd : public UI {
public:
    static inline UIWaitAd* Instance = nullptr;

    GameObject* 时间 = nullptr;
    std::optional<UIAni> ani;

    void SetTime(int i);

protected:
    void Init() override;
    void Show() override { ani->Show(); }
    void OnDestroy() override;
};

}  // namespace cadence
