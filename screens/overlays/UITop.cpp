/*
 * Shows the currency amounts and plays the gain animations. DataManager reports a change to the
 * observer set in Init, which finds the current bar through Instance and refreshes the matching
 * amount. isDymRefresh decides whether an amount is written at once or counted towards its new
 * value. PlayCoinAni keeps an action that runs at the animation's event or when the bar hides.
 */
#include "screens/overlays/UITop.h"

#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"
#include "screens/widgets/RunOnce.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

std::string WholeText(float value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}

constexpr float kCountSeconds = 1.0f;

}  // namespace

void UITop::Init() {
    Instance = this;
    星星 = WidgetAccess::Find(paramList, "星星");
    金币 = WidgetAccess::Find(paramList, "金币");
    激励 = WidgetAccess::Find(paramList, "激励");
    皮肤 = WidgetAccess::Find(paramList, "皮肤");
    金币动画 = WidgetAccess::Find(paramList, "金币动画");
    皮肤券动画 = WidgetAccess::Find(paramList, "皮肤券动画");
    激励券动画 = WidgetAccess::Find(paramList, "激励券动画");
    for (GameObject* animation : {金币动画, 皮肤券动画, 激励券动画}) {
        WidgetAccess::SetActive(animation, false);
        // The event's name is ignored: whichever event the clip sends runs the pending action.
        WidgetAccess::OnAnimationEvent(animation, [this](const std::string&) { RunOverAction(); });
    }
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "金币按钮"), [this] { OnCoinIconTap(); });
    // The observer captures no bar and goes through Instance, so it does nothing once that is
    // null.
    DataManager::SetCurrencyObserver([](DataManager::Currency currency) {
        if (!Instance) return;
        switch (currency) {
            case DataManager::Currency::Coin:
                Instance->RefreshCoin();
                break;
            case DataManager::Currency::Skin:
                Instance->RefreshSkin();
                break;
            case DataManager::Currency::Reward:
                Instance->RefreshReward();
                break;
        }
    });
}

void UITop::OnDestroy() {
    // A bar that is no longer the current one must not clear the Instance and observer of its
    // successor.
    if (Instance != this) return;
    Instance = nullptr;
    DataManager::SetCurrencyObserver({});
}

void UITop::Show() {
    // Reset before the refreshes below, so a newly shown bar has its amounts written at once.
    isDymRefresh = false;
    // A pooled bar comes back with its template's activity: the last life's gain pictures
    // would stay on.
    for (GameObject* animation : {金币动画, 皮肤券动画, 激励券动画})
        WidgetAccess::SetActive(animation, false);
    RefreshStar();
    RefreshCoin();
    RefreshReward();
    RefreshSkin();
}

void UITop::Hide() {
    // The gain is never lost when the host screen closes before the animation's event.
    RunOverAction();
}

void UITop::RefreshCoin() {
    Refresh(金币, DataManager::CoinCount());
}
void UITop::RefreshStar() {
    Refresh(星星, DataManager::StarCount());
}
void UITop::RefreshSkin() {
    Refresh(皮肤, DataManager::SkinCount());
}
void UITop::RefreshReward() {
    Refresh(激励, DataManager::RewardCount());
}

void UITop::Refresh(GameObject* text, float value) {
    if (!text) return;
    // Tweens are keyed by the text object, so a new coin amount stops the old coin count but not
    // the other currencies.
    Tweens::Current().Kill(text);
    if (!isDymRefresh || !gameObject().activeInHierarchy()) {
        WidgetAccess::SetText(text, WholeText(value));
        return;
    }
    // Counting starts from the number on screen. If a count from 100 to 250 is cut off at 180, the
    // next one starts at 180; text without a leading number gives 0.
    const float shown = static_cast<float>(std::atoll(WidgetAccess::Text(text).c_str()));
    Tweens::Current()
        .Count(text, shown, value, kCountSeconds,
               [text](float running) { WidgetAccess::SetText(text, WholeText(running)); })
        .OnComplete([text, value] { WidgetAccess::SetText(text, WholeText(value)); });
}

void UITop::PlayCoinAni(std::function<void()> aniOverAction, ECoinType type) {
    GameObject* animation = type == ECoinType::eReward ? 激励券动画
                            : type == ECoinType::eSkin ? 皮肤券动画
                                                       : 金币动画;
    // Stored before the animation starts, so its event finds the action.
    OverAction = std::move(aniOverAction);
    WidgetAccess::SetActive(animation, true);
    WidgetAccess::Play(animation, "play");
}

void UITop::RunOverAction() {
    RunOnce(OverAction);
}

// Counting from 0, tap number kDeveloperTaps opens the panel and the count starts over. There is
// no time limit between taps here.
void UITop::OnCoinIconTap() {
    if (count >= kDeveloperTaps - 1) {
        count = 0;
        if (openDeveloperPanel) openDeveloperPanel();
        return;
    }
    ++count;
}

}  // namespace cadence
