#pragma once

#include <functional>
#include <optional>

#include "platform/Routine.h"
#include "screens/core/UI.h"
#include "screens/core/UIAni.h"

namespace cadence {

class GameObject;

// A one-second cover: the first-play guide rewinds the ball behind it. Its "Show" event runs
// `showAction` once, its "Hide" event `overAction` once; the caller sets both right after
// showing it.
class UIWaitLoadScene : public UI {
public:
    static inline UIWaitLoadScene* Instance = nullptr;
    static constexpr double kCoverSeconds = 1;

    GameObject* 时间 = nullptr;
    std::optional<UIAni> ani;
    std::function<void()> showAction;
    std::function<void()> overAction;

    void SetTime(int i);

    void ShowAction() override;
    void HideAction() override;

protected:
    void Init() override;
    void Show() override;
    void OnDestroy() override;

private:
    Routine HideLater();
};

}  // namespace cadence
