#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/RoutineRunner.h"
#include "screens/core/UI.h"
#include "screens/core/UIAni.h"

namespace cadence {

class GameObject;

// A short message on top of everything that closes itself after a few seconds or on a tap.
// Built afresh for every message once the last one has closed.
class UITipsDestroy : public UI {
public:
    static inline UITipsDestroy* Instance = nullptr;
    static constexpr double kShowSeconds = 3;

    GameObject* 显示节点 = nullptr;
    GameObject* 显示内容2 = nullptr;
    GameObject* 蒙版 = nullptr;
    // Runs once when the player taps the message away.
    std::function<void()> OKAction;
    std::optional<UIAni> ani;

    // Shows `msg`, a localization key when `isLan`. A message shown while another is up
    // takes its place and its time starts again.
    static UITipsDestroy* ShowTip(const std::string& msg, bool isLan);

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    Routine CloseLater();
    void OnMaskTap();

    RoutineId closing_;
};

}  // namespace cadence
