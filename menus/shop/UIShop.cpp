/*
 * Runs the shop screen: it fills the ball views, shows which packs are free, and drives the
 * back-to-top button and the first-visit hints. Init finds and wires the widgets; each Show then
 * brings up the surrounding bars, redraws the balls and packs, and finally considers the hints.
 * These run as a small state machine in hint_, from None to Coin to Reward and back, with clicks
 * moving it on. While a hint is up, its pack button is lent to the hint object, and its old place
 * is kept in one set of lifted fields.
 */
#include "menus/shop/UIShop.h"

#include <algorithm>

#include "data/ActorDataManager.h"
#include "data/DataManager.h"
#include "data/FreePacks.h"
#include "menus/shop/UIItemActor.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/menubar/UIMainMenu.h"
#include "screens/overlays/UITop.h"
#include "screens/views/DragScrollView.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

constexpr float kUpButtonSlide = 0.2f;
constexpr float kUpButtonHideDelay = 2.0f;
constexpr float kUpButtonDrop = 120.0f;
constexpr float kScrollTopSeconds = 0.1f;
constexpr float kHintScrollSeconds = 0.1f;

RectTransform* RectOf(GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

// Slides a widget's anchored Y (or X when `horizontal`) to `to`.
Tween& SlideTo(RectTransform& rect, float to, float seconds, bool horizontal = false) {
    // The start is read at the call, so after a running slide is killed the next one carries on
    // from where the widget stands, without a jump.
    const float from = horizontal ? rect.anchoredPosition.x : rect.anchoredPosition.y;
    // The handle is resolved at each step, so a slide whose widget has been destroyed does nothing
    // instead of writing through a stale pointer.
    const Handle<RectTransform> target(&rect);
    return Tweens::Current().Count(&rect, from, to, seconds, [target, horizontal](float value) {
        if (RectTransform* r = target.Get())
            (horizontal ? r->anchoredPosition.x : r->anchoredPosition.y) = value;
    });
}

void ShowState(ParamList* list, std::string_view name, bool free) {
    const auto* states = list ? list->FindSceneObjectArray(name) : nullptr;
    if (!states) return;
    // Everything is switched off first and then one entry is switched on: index 0 when the claim
    // is free, index 1 otherwise. An array too short for that index shows nothing.
    for (const Handle<GameObject>& state : *states)
        WidgetAccess::SetActive(state.Get(), false);
    const std::size_t shown = free ? 0 : 1;
    if (shown < states->size()) WidgetAccess::SetActive((*states)[shown].Get(), true);
}

}  // namespace

bool UIShop::GetCoinRewardFree() {
    return FreePacks::GetCoinRewardFree();
}

bool UIShop::GetADRewardFree() {
    return FreePacks::GetADRewardFree();
}

void UIShop::Init() {
    Instance = this;
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "设置按钮"),
                          [] { UIMgr::Instance()->Show("UISetting", ECanvas::ECanvasMiddle); });
    角色 = WidgetAccess::Find(paramList, "角色");
    金币条新手提示 = WidgetAccess::Find(paramList, "金币条新手提示");
    激励新手提示 = WidgetAccess::Find(paramList, "激励新手提示");
    coinButton_ = WidgetAccess::Find(paramList, "金币购买按钮");
    rewardButton_ = WidgetAccess::Find(paramList, "激励购买按钮");
    WidgetAccess::SetActive(角色, false);
    WidgetAccess::SetActive(金币条新手提示, false);
    WidgetAccess::SetActive(激励新手提示, false);
    上调按钮 = WidgetAccess::Find(paramList, "上调按钮");
    // Recorded before any slide has moved the button; both drag slides take their target from this
    // position.
    if (RectTransform* up = RectOf(上调按钮)) upButtonRest = up->anchoredPosition;
    WidgetAccess::SetActive(上调按钮, false);
    // Needs the up button to be found already, since its click handler is attached in there.
    WireList();
    // The pack buttons keep their own claim; during the hints they also move the hints on.
    WidgetAccess::OnClick(coinButton_, [this] { OnHintClick(Hint::Coin, false); });
    WidgetAccess::OnClick(金币条新手提示, [this] { OnHintClick(Hint::Coin, true); });
    WidgetAccess::OnClick(rewardButton_, [this] { OnHintClick(Hint::Reward, false); });
    WidgetAccess::OnClick(激励新手提示, [this] { OnHintClick(Hint::Reward, true); });
}

void UIShop::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIShop::WireList() {
    GameObject* list = WidgetAccess::Find(paramList, "列表");
    列表 = list ? list->GetComponent<DragScrollView>() : nullptr;
    if (!列表) return;
    列表->startDrag = [this] {
        RectTransform* up = RectOf(上调按钮);
        if (!up) return;
        上调按钮->SetActive(true);
        // Also cancels a hide slide that is still waiting out its delay, so a new drag keeps the
        // button up.
        Tweens::Current().Kill(up);
        SlideTo(*up, upButtonRest.y, kUpButtonSlide);
    };
    列表->endDrag = [this] {
        RectTransform* up = RectOf(上调按钮);
        if (!up) return;
        Tweens::Current().Kill(up);
        // After the drag the button stays for 2 seconds, then drops by 120 units in 0.2 seconds:
        // from a rest height of 200 it ends at 80.
        SlideTo(*up, upButtonRest.y - kUpButtonDrop, kUpButtonSlide).SetDelay(kUpButtonHideDelay);
    };
    WidgetAccess::OnClick(上调按钮, [this] { ScrollToTop(); });
}

void UIShop::ScrollToTop() {
    RectTransform* content = 列表 ? 列表->contentRect() : nullptr;
    if (!content) return;
    // Leftover scroll speed would pull against the slide, so the list is stopped before it starts.
    列表->StopMovement();
    Tweens::Current().Kill(content);
    SlideTo(*content, 0.0f, kScrollTopSeconds).OnComplete([this] {
        // The content is looked up again when the slide ends, then set to exactly 0 in case the
        // list moved it meanwhile.
        if (RectTransform* c = 列表 ? 列表->contentRect() : nullptr) {
            列表->StopMovement();
            c->anchoredPosition = {c->anchoredPosition.x, 0.0f};
        }
        WidgetAccess::SetActive(上调按钮, false);
    });
}

void UIShop::Show() {
    WidgetAccess::SetActive(上调按钮, false);
    ShowTop();
    UIMgr& ui = *UIMgr::Instance();
    ui.Show("UIBg", ECanvas::ECanvasMain, 0);
    ui.Show("UIMainMenu", ECanvas::ECanvasMain);
    // Above the shop.
    if (RectTransform* bar =
            UIMainMenu::Instance ? RectOf(&UIMainMenu::Instance->gameObject()) : nullptr)
        bar->SetAsLastSibling();
    ShowBalls();
    RefreshFreeTime();
    NewHand();
}

void UIShop::ShowTop() {
    if (UITop* bar = UIMgr::Instance()->Show<UITop>(ECanvas::ECanvasTop))
        if (GameObject* slot = WidgetAccess::Find(paramList, "金币条")) bar->SetParent(slot, 0);
}

void UIShop::ShowBalls() {
    // The holder's children are matched to the balls by index, so their order in the layout
    // decides which view shows which ball.
    GameObject* holder = 角色 ? 角色->parent() : nullptr;
    if (!holder) return;
    std::vector<ActorData>& balls = ActorDataManager::Instance().GetAllItem();
    for (std::size_t i = 0; i < balls.size(); ++i) {
        // With 12 balls and 10 views, the first ten are drawn, the eleventh is logged and the
        // method returns; no view is left over to hide in that case.
        if (i >= holder->childCount()) {
            GameDebug::LogError("UIShop: the layout has no view for ball " +
                                std::to_string(balls[i].Id));
            return;
        }
        GameObject* view = holder->child(i);
        UIItemActor* item = view->GetComponent<UIItemActor>();
        // Added only where the view has no component yet, so showing the shop again reuses the one
        // from before.
        if (!item) item = view->AddComponent<UIItemActor>();
        view->SetActive(true);
        // The view keeps this address, so the manager's vector must not reallocate or be reordered
        // while views still point into it.
        item->RefreshData(&balls[i]);
    }
    // Views beyond the last ball are hidden: 8 balls in 10 views switch off indices 8 and 9.
    for (std::size_t i = balls.size(); i < holder->childCount(); ++i)
        holder->child(i)->SetActive(false);
}

void UIShop::RefreshFreeTime() {
    if (UIMainMenu::Instance) UIMainMenu::Instance->RefreshRedPoint();
    ShowState(paramList, "免费金币", GetCoinRewardFree());
    ShowState(paramList, "免费激励", GetADRewardFree());
}

void UIShop::NewHand() {
    WidgetAccess::SetActive(金币条新手提示, false);
    WidgetAccess::SetActive(激励新手提示, false);
    if (DataManager::IsFirstEnterShop() != 0) return;
    // Stored before the list is checked and before the scroll ends, so the hints count as shown
    // even if the player never gets to them.
    DataManager::SetIsFirstEnterShop(1);
    RectTransform* content = 列表 ? 列表->contentRect() : nullptr;
    if (!content) return;
    // The packs sit at the end of the list: scroll it there first.
    const float end = std::max(0.0f, content->size().y - 列表->viewBounds().height());
    Tweens::Current().Kill(content);
    // hint_ is still None during the scroll, so pack clicks in that time do not advance the hints.
    SlideTo(*content, end, kHintScrollSeconds).OnComplete([this] { HintCoin(); });
}

void UIShop::HintCoin() {
    hint_ = Hint::Coin;
    WidgetAccess::SetActive(金币条新手提示, true);
    Lift(coinButton_, 金币条新手提示);
}

void UIShop::HintReward(bool fromCoinArea) {
    // The coin button has to go back before the reward button is lifted, because the lifted fields
    // hold the place of one button at a time.
    PutBack(coinButton_);
    WidgetAccess::SetActive(金币条新手提示, false);
    hint_ = Hint::Reward;
    rewardFromCoinArea_ = fromCoinArea;
    WidgetAccess::SetActive(激励新手提示, true);
    Lift(rewardButton_, 激励新手提示);
}

void UIShop::EndHints() {
    PutBack(rewardButton_);
    WidgetAccess::SetActive(激励新手提示, false);
    hint_ = Hint::None;
}

void UIShop::OnHintClick(Hint from, bool area) {
    // Drops clicks that do not belong to the hint on show. With hint_ at None nothing matches, so
    // outside the hints these handlers have no effect.
    if (from != hint_) return;
    if (from == Hint::Coin) {
        HintReward(area);
        return;
    }
    // The reward hint's area counts only after the coin hint was left through its own area.
    if (!area || rewardFromCoinArea_) EndHints();
}

// Remembers the button's place, moves it into the hint with centred anchors, then shifts it until
// its centre is back where it was on the screen. A missing piece ends the method before anything
// is saved, so a later PutBack finds nothing to undo.
void UIShop::Lift(GameObject* button, GameObject* hint) {
    RectTransform* rect = RectOf(button);
    if (!rect || !hint || !RectOf(hint)) return;
    // The screen position and the real size are read before the reparenting, which would change
    // both.
    const UiRect screen = rect->ScreenRect();
    const glm::vec2 size = rect->rect().size();
    liftedFrom_ = button->parent();
    liftedIndex_ = button->siblingIndex();
    liftedAnchorMin_ = rect->anchorMin;
    liftedAnchorMax_ = rect->anchorMax;
    liftedPosition_ = rect->anchoredPosition;
    liftedSize_ = rect->sizeDelta;
    button->SetParent(hint);
    // As the first child it lies beneath the hint's other children.
    button->SetSiblingIndex(0);
    // With both anchors on one point, sizeDelta is the full size, so a button that was stretched
    // by its parent keeps its dimensions.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->anchoredPosition = {0.0f, 0.0f};
    // Now the pivot sits at the hint's centre: move it by the difference on the screen.
    const glm::vec2 wanted = RectOf(hint)->ScreenToLocal(screen.center());
    // Measured rather than taken as zero, because an off-centre pivot shifts the rectangle: if the
    // centre is now at (0, 50) and should be at (30, 80), the button moves by (30, 30).
    const glm::vec2 now = RectOf(hint)->ScreenToLocal(rect->ScreenRect().center());
    rect->anchoredPosition = wanted - now;
}

void UIShop::PutBack(GameObject* button) {
    RectTransform* rect = RectOf(button);
    // A null liftedFrom_ means no button is lifted, which makes a repeated call harmless.
    if (!rect || !liftedFrom_) return;
    button->SetParent(liftedFrom_);
    // The index counts among the old parent's children, so it is set after the button has returned
    // there.
    button->SetSiblingIndex(liftedIndex_);
    rect->anchorMin = liftedAnchorMin_;
    rect->anchorMax = liftedAnchorMax_;
    rect->anchoredPosition = liftedPosition_;
    rect->sizeDelta = liftedSize_;
    liftedFrom_ = nullptr;
}

}  // namespace cadence
