#pragma once

#include <array>
#include <string>

#include "platform/Component.h"

namespace cadence {

class GameObject;

// The round-task panel of the result screen: progress of the player's star total towards the
// current task's target, and the reward box that opens once the target is reached. A second
// copy of the panel (`CloneItemTask`) plays the change to the next task.
class UIItemTask : public Component {
public:
    // The box opened itself already for the result screen on show.
    static inline bool isGetReward = false;
    static constexpr double kProgressDelay = 2;
    static constexpr float kProgressSeconds = 0.5f;

    GameObject* 任务栏 = nullptr;
    GameObject* 领取按钮 = nullptr;
    std::array<GameObject*, 3> 宝箱{};
    GameObject* 任务描述 = nullptr;
    GameObject* 任务进度 = nullptr;
    GameObject* 任务进度详情 = nullptr;
    GameObject* 金币图标 = nullptr;
    GameObject* 角色图标 = nullptr;
    GameObject* 块图标 = nullptr;
    std::string showUI;
    // Set in the layout: the first-task hint and the object of the panel's copy.
    Handle<GameObject> guideTips;
    Handle<GameObject> CloneItemTask;
    bool isClone = false;
    bool isInit = false;
    GameObject* currentBox = nullptr;

    // Looks up the panel's widgets (and its copy's) for the host screen `showUI`.
    void Init(const std::string& host);
    // Shows the current task's progress at `preStarCount`, still, as the screen opens.
    void ShowStart(float preStarCount);
    // Shows progress from `preStarCount` and moves it to the current total.
    void RefreshData(float preStarCount);
    // Opens the box: the reward screen, then the next task.
    void GetRewardAni();

protected:
    using Component::Init;

private:
    // The layout's references, taken once: a pooled screen's handles go stale with its
    // first life, its objects do not.
    GameObject* guide_ = nullptr;
    UIItemTask* clone_ = nullptr;

    void ShowProgress(float stars, float target);
    void ShowBox(bool complete);
};

}  // namespace cadence
