/*
 * Shows star progress towards the current task's target, animates it to the new total and leads
 * into the reward box. RefreshData sets up the panel and starts a tween, and the tween's end may
 * call GetRewardAni, which the claim button also calls. When the reward screen closes, the task
 * advances, then the panel's copy and the panel itself refresh. Init has to run first: ShowStart
 * and RefreshData do nothing until it has.
 */
#include "screens/result/UIItemTask.h"

#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "data/EventName.h"
#include "data/TaskDataManager.h"
#include "platform/Analytics.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/result/RoundTask.h"
#include "screens/rewards/UIRewardDestroy.h"
#include "screens/rewards/UIRewardNewSong.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

// The star total is a whole number kept as a float.
std::string Stars(float stars) {
    // Floors before the cast, so 9.7 reads "9" and the label never counts a star that isn't full.
    return std::to_string(static_cast<long long>(std::floor(stars)));
}

}  // namespace

void UIItemTask::Init(const std::string& host) {
    showUI = host;
    auto* list = gameObject().GetComponent<ParamList>();
    任务栏 = WidgetAccess::Find(list, "任务栏");
    领取按钮 = WidgetAccess::Find(list, "领取按钮");
    // The two bounds let the layout list fewer boxes than there are slots, leaving the rest null,
    // or more, which are ignored.
    if (const auto* boxes = list ? list->FindSceneObjectArray("宝箱") : nullptr)
        for (std::size_t i = 0; i < 宝箱.size() && i < boxes->size(); ++i)
            宝箱[i] = (*boxes)[i].Get();
    任务描述 = WidgetAccess::Find(list, "任务描述");
    任务进度 = WidgetAccess::Find(list, "任务进度");
    任务进度详情 = WidgetAccess::Find(list, "任务进度详情");
    金币图标 = WidgetAccess::Find(list, "金币图标");
    角色图标 = WidgetAccess::Find(list, "角色图标");
    块图标 = WidgetAccess::Find(list, "块图标");
    WidgetAccess::OnClick(领取按钮, [this] { GetRewardAni(); });
    guide_ = guideTips.Get();
    if (GameObject* copy = CloneItemTask.Get()) clone_ = copy->GetComponent<UIItemTask>();
    // A reference back to this panel would make the Init call below recurse without end.
    if (clone_ == this) clone_ = nullptr;
    isInit = true;
    if (clone_) clone_->Init(host);
}

void UIItemTask::ShowStart(float preStarCount) {
    if (!isInit) return;
    if (const TaskData* task = RoundTask(TaskDataManager::Instance()).Current())
        ShowProgress(preStarCount, static_cast<float>(task->TaskValue));
}

void UIItemTask::RefreshData(float preStarCount) {
    if (!isInit) return;
    WidgetAccess::SetInteractable(领取按钮, false);
    TaskData* task = RoundTask(TaskDataManager::Instance()).Current();
    if (!task) return;
    WidgetAccess::SetActive(guide_, TaskDataManager::TaskIndex() == 0);
    const float target = static_cast<float>(task->TaskValue);
    ShowProgress(preStarCount, target);

    const float reached = task->SelfTaskValue();
    // Drops an earlier count on this panel, so that two tweens don't move the same slider.
    Tweens::Current().Kill(this);
    // Only the slider moves during the count; the text follows at the end. With 10 stars before,
    // 16 now and a target of 20, the bar goes from 0.5 to 0.8.
    Tweens::Current()
        .Count(this, preStarCount, reached, kProgressSeconds,
               [this, target](float stars) { WidgetAccess::SetSlider(任务进度, stars / target); })
        .SetDelay(static_cast<float>(kProgressDelay))
        .OnComplete([this, reached, target] {
            ShowProgress(reached, target);
            UIMgr* ui = UIMgr::Instance();
            const bool giftShown = ui && ui->Exist<UIRewardNewSong>();
            // The button is interactable only if ShowBox found the task complete. A copy never
            // opens the box by itself, and the static isGetReward keeps this from repeating on any
            // panel while it is set.
            if (!giftShown && !isClone && WidgetAccess::IsInteractable(领取按钮) && !isGetReward) {
                GetRewardAni();
                isGetReward = true;
            }
        });
    // Runs before the delayed tween completes, so the button state tested there is already
    // decided.
    ShowBox(task->isComplate());
}

void UIItemTask::ShowProgress(float stars, float target) {
    WidgetAccess::SetText(任务进度详情, Stars(stars) + "/" + Stars(target));
    // A target of zero or less shows a full bar and avoids dividing by zero.
    WidgetAccess::SetSlider(任务进度, target > 0 ? stars / target : 1.0f);
}

void UIItemTask::ShowBox(bool complete) {
    const TaskData* task = RoundTask(TaskDataManager::Instance()).Current();
    const int type = task ? task->TaskType : 0;
    currentBox = nullptr;
    for (std::size_t i = 0; i < 宝箱.size(); ++i) {
        // Types count from 1 and boxes from 0: type 2 picks index 1, and type 0, used without a
        // task, picks none.
        const bool current = static_cast<int>(i) == type - 1;
        WidgetAccess::SetActive(宝箱[i], current);
        if (current) currentBox = 宝箱[i];
    }
    if (complete) WidgetAccess::SetInteractable(领取按钮, true);
    WidgetAccess::Play(currentBox, complete ? "idle2" : "idle");
}

void UIItemTask::GetRewardAni() {
    Analytics::Track(ToString(EventName::claim_event),
                     {{"eventtype", TaskDataManager::TaskIndex()}});
    WidgetAccess::SetInteractable(领取按钮, false);
    UIMgr* ui = UIMgr::Instance();
    auto* box = ui ? ui->Show<UIRewardDestroy>(ECanvas::ECanvasTop) : nullptr;
    if (!box) return;
    // Runs when the reward screen closes. The host's name is copied, so a later change to showUI
    // doesn't affect which screen is hidden.
    box->OKAction = [this, host = showUI](bool newGame) {
        // Comes first because both refreshes below read the current task.
        RoundTask(TaskDataManager::Instance()).Advance();
        if (clone_) {
            // Marked before the refresh, so that the copy's finished count can't open a box.
            clone_->isClone = true;
            clone_->RefreshData(DataManager::StarCount());
        }
        const auto refresh = [this](const std::string&) { RefreshData(DataManager::StarCount()); };
        if (WidgetAccess::AnimatorOf(任务栏)) {
            // The handler is attached before the clip plays, so that its event can't be missed;
            // without an animator the refresh happens at once.
            WidgetAccess::OnAnimationEvent(任务栏, refresh);
            WidgetAccess::Play(任务栏, "TaskChange");
        } else {
            refresh({});
        }
        if (UIMgr* screens = UIMgr::Instance(); newGame && screens && screens->GetUI(host))
            screens->Hide(host);
    };
}

}  // namespace cadence
