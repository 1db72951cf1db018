/*
 * Shows the daily reward, claims it and tells the opener when the screen has gone. ShowReward
 * opens the screen and stores the callback; Show builds a cell per day and remembers the current
 * day's row in data. Confirming, closing or a rewarded video all pass through StartHiding, which
 * lets only the first of them go on to GetReward. HideAction then runs the callback.
 */
#include "menus/daily/UIReward7DayDestroy.h"

#include <string>

#include "data/ActorData.h"
#include "data/ActorDataManager.h"
#include "data/DailyReward.h"
#include "data/Global.h"
#include "data/OutfitRules.h"
#include "data/RewardDayDataManager.h"
#include "data/RoadDataManager.h"
#include "menus/daily/UIItemReward7Day.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "screens/core/MessageName.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UITop.h"
#include "screens/songs/UIMain.h"
#include "screens/widgets/RunOnce.h"
#include "screens/widgets/WidgetAccess.h"
#include "services/IAdsManager.h"

namespace cadence {
namespace {

// "UI/coins_0": the atlas, then the sprite.
Sprite SpriteNamed(const std::string& resource) {
    // Without a slash the whole name is a sprite of the atlas "UI". Only the first slash splits,
    // so "a/b/c" gives "a" and "b/c".
    const std::size_t slash = resource.find('/');
    if (slash == std::string::npos) return {"UI", resource};
    return {resource.substr(0, slash), resource.substr(slash + 1)};
}

// Unlocks an outfit row and makes it the selection of its kind. A row the table lacks is a
// table error, logged; the day still counts as claimed.
bool UnlockAndSelect(ActorData* row, int id) {
    // The result tells the caller whether an outfit was selected, so that nothing is announced for
    // a missing row.
    if (!row) {
        GameDebug::LogError("daily reward outfit " + std::to_string(id) + " is not in the tables");
        return false;
    }
    row->SetIsUnlock(true);
    OutfitRules::Select(row->Id);
    return true;
}

}  // namespace

// Only an automatic opening can be skipped; one the player asks for goes on to the screen. On
// every path overAction is either run at once or kept for HideAction.
void UIReward7DayDestroy::ShowReward(bool isAuto, std::function<void()> overAction) {
    const std::string today = DailyReward::Today();
    if (isAuto && DailyReward::SkipsAutoOpen(today)) {
        RunOnce(overAction);
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    auto* screen = ui ? ui->Show<UIReward7DayDestroy>(ECanvas::ECanvasMiddle) : nullptr;
    if (!screen) {  // no screen: the caller must not wait for one that never closes
        RunOnce(overAction);
        return;
    }
    screen->hideAction = std::move(overAction);
    // Marked only once a screen exists, so a failed opening does not use up the day's automatic
    // one.
    DailyReward::MarkOpened(today);
}

bool UIReward7DayDestroy::isGetReward() {
    return DailyReward::IsGetReward(DailyReward::Today());
}

void UIReward7DayDestroy::Init() {
    Instance = this;
    ani.emplace(*this);
    // The strings are keys of the parameter list and must match it exactly.
    子物体 = WidgetAccess::Find(paramList, "子物体");
    结束子物体 = WidgetAccess::Find(paramList, "结束子物体");
    双倍按钮 = WidgetAccess::Find(paramList, "双倍按钮");
    确定按钮 = WidgetAccess::Find(paramList, "确定按钮");
    关闭按钮 = WidgetAccess::Find(paramList, "关闭按钮");
    蒙版 = WidgetAccess::Find(paramList, "蒙版");
    if (const auto* pictures = paramList ? paramList->FindObjectArray("金币图标列表") : nullptr)
        for (const std::string& picture : *pictures)
            sprites.push_back(SpriteNamed(picture));
    WidgetAccess::OnClick(确定按钮, [this] { OnConfirm(); });
    WidgetAccess::OnClick(关闭按钮, [this] { OnClose(); });
    WidgetAccess::OnClick(蒙版, [this] { OnClose(); });
}

void UIReward7DayDestroy::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIReward7DayDestroy::Show() {
    isShowOver = false;
    hiding_ = false;
    // The double-by-video claim is not offered.
    WidgetAccess::SetActive(双倍按钮, false);
    BuildCells();
    // OnClose later reads this button's state to tell whether a claim is still due, so disabling
    // it also stops a second claim on closing.
    if (!isGetReward()) {
        WidgetAccess::SetInteractable(确定按钮, false);
        WidgetAccess::SetInteractable(双倍按钮, false);
    }
    IAdsManager::Current().ShowBanner();
    ani->Show();
}

void UIReward7DayDestroy::BuildCells() {
    RewardDayDataManager& table = RewardDayDataManager::Instance();
    const int index = DailyReward::DayRewardIndex();
    // Cleared first, so a rebuild cannot pay out the row of an earlier day.
    data = nullptr;
    cells.clear();
    for (int i = 0; i < DailyReward::kCellCount; ++i) {
        // The last day is copied from its own placeholder.
        UIItemReward7Day* cell = CopyCell(i < DailyReward::kCellCount - 1 ? 子物体 : 结束子物体);
        // A slot that cannot be copied is skipped; the others keep their own index and so their
        // right day.
        if (!cell) continue;
        const int position = DailyReward::RowPosition(index, i);
        // A short table is an error of the table; its missing days stay blank.
        if (position < table.GetAllCount())
            cell->data = &table.GetItemIndex(position);
        else
            GameDebug::LogError("RewardDay has no row " + std::to_string(position));
        switch (DailyReward::MarkOf(index, i)) {
            case DailyReward::Mark::Claimed:
                cell->SetRewarded();
                break;
            case DailyReward::Mark::Current:
                cell->SetCurrent();
                // The row GetReward pays out; it stays null if the table lacks it.
                data = cell->data;
                break;
            case DailyReward::Mark::Later:
                break;
        }
        cells.push_back(cell);
    }
}

// The placeholder's name is the key to the template path, and the copy goes under the
// placeholder's parent.
UIItemReward7Day* UIReward7DayDestroy::CopyCell(GameObject* cellTemplate) {
    if (!cellTemplate || !paramList) return nullptr;
    const std::string path = paramList->FindString(cellTemplate->name());
    GameObject* copy =
        path.empty() ? nullptr : Templates::Instantiate(path, cellTemplate->parent());
    if (!copy) {
        GameDebug::LogError("no day cell template for " + cellTemplate->name());
        return nullptr;
    }
    copy->transform().SetLocalPosition(glm::vec3(0.0f));
    // glm::quat takes w first, so this is no rotation.
    copy->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy->transform().SetLocalScale(glm::vec3(1.0f));
    // Adds the component if the template comes without it.
    auto* cell = copy->GetComponent<UIItemReward7Day>();
    if (!cell) cell = copy->AddComponent<UIItemReward7Day>();
    // The cell points into the screen's own list, so it must not use it after the screen is gone.
    cell->sprites = &sprites;
    // BuildCells sets the row only after this returns, so the cell must not draw before its Start.
    copy->SetActive(true);
    return cell;
}

void UIReward7DayDestroy::ShowAction() {
    // Until this is set, OnConfirm and OnClose ignore taps.
    isShowOver = true;
}

void UIReward7DayDestroy::OnConfirm() {
    // The order matters: StartHiding has side effects and must not run while the screen is still
    // opening.
    if (!isShowOver || !StartHiding()) return;
    GetReward(1);
}

void UIReward7DayDestroy::OnClose() {
    if (!isShowOver) return;
    // Read before StartHiding, which disables the button. Closing with a reward still due claims
    // it at the single amount.
    const bool unclaimed = WidgetAccess::IsInteractable(确定按钮);
    if (StartHiding() && unclaimed) GetReward(1);
}

bool UIReward7DayDestroy::StartHiding() {
    // A second tap, or a video result arriving late, gets false here and so pays nothing.
    if (hiding_) return false;
    hiding_ = true;
    WidgetAccess::SetInteractable(确定按钮, false);
    ani->Hide();
    return true;
}

void UIReward7DayDestroy::OnAdRewarded(bool rewarded, AdType /*type*/) {
    // A finished video doubles the coins; an unfinished one leaves the screen open.
    if (rewarded && StartHiding()) GetReward(2);
}

// The factor bet applies to coins only: a row of 50 gives 100 with bet 2, while an outfit is
// unlocked once either way.
void UIReward7DayDestroy::GetReward(int bet) {
    if (const RewardDayData* row = data) {
        switch (row->rewardType()) {
            case RewardType::Coin: {
                const int coins = row->Value * bet;
                // The amount is captured by value, so the grant does not depend on this screen
                // still existing.
                UITop::GrantAfterGain(ECoinType::eCoin, [coins] { Global::AddCoin(coins, ""); });
                break;
            }
            case RewardType::Road:
                UnlockAndSelect(RoadDataManager::Instance().GetItem(row->Value), row->Value);
                break;
            case RewardType::Charact:
                // Sent only when the outfit was found, and not for roads.
                if (UnlockAndSelect(ActorDataManager::Instance().GetItem(row->Value), row->Value))
                    Global::SendMessage(MessageName::clickShopItem);
                break;
        }
    }
    // Recorded whatever the row gave, and before the red point is refreshed, so that the refresh
    // comes after the claim.
    DailyReward::RecordClaim(DailyReward::Today());
    if (UIMain::Instance) UIMain::Instance->RefreshDayRewardRedPoint();
}

void UIReward7DayDestroy::HideAction() {
    RunOnce(hideAction);
    // Ends the banner that Show started.
    IAdsManager::Current().HideBanner();
}

}  // namespace cadence
