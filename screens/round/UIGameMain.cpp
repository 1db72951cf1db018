/*
 * Runs the HUD of a round: progress bar, star slots, hit feedback, score popups and beginner's
 * hints. Init finds the widgets and places the slots, Show resets the state and starts the
 * progress routine, and Hide stops the routines and returns the popups to their pool. In between,
 * PlayHitEff scores and shows a hit, PlayStar flies a star to the next slot and ShowGuideTips
 * presents the hints. starIndex is the next slot to light and returns to 0 in Show.
 */
#include "screens/round/UIGameMain.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/effects/EffectPlay.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/HitScore.h"
#include "platform/Animator.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Tweens.h"
#include "platform/text/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/round/UIGamePause.h"
#include "screens/round/Widgets.h"

namespace cadence {
namespace {

constexpr glm::vec4 kBonusColor{0.17254902f, 0.94509804f, 1.0f, 1.0f};  // #2CF1FF
constexpr glm::vec4 kPointsColor{1.0f};

// "prefix" followed by `number` (built by appending: GCC 12 warns wrongly about overlap in
// `"literal" + std::string` at -O3).
std::string Labelled(std::string prefix, int number) {
    prefix += std::to_string(number);
    return prefix;
}

}  // namespace

void UIGameMain::Init() {
    instance_ = this;
    LookUp();
    if (进度) 进度->SetValueWithoutNotify(0);
    if (星星动画) 星星动画->gameObject().SetActive(false);
    if (新手提示界面) 新手提示界面->gameObject().SetActive(false);
    // Belongs in Init and not in Show: it adds to the anchors, so a second pass would move the
    // slots again.
    SpreadStarSlots();
    Widgets::OnClick(pauseButton_, [this] { OnPauseClick(); });
}

void UIGameMain::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void UIGameMain::LookUp() {
    ParamList& widgets = *paramList;
    进度 = Widgets::Find<Slider>(widgets, "进度");
    if (const auto* slots = widgets.FindSceneObjectArray("星星"))
        for (const Handle<GameObject>& slot : *slots)
            星星.push_back(slot.Get());
    击中动画 = Widgets::Find<Animator>(widgets, "击中动画");
    击中特效 = Widgets::Find<EffectPlay>(widgets, "击中特效");
    连击 = Widgets::Find<Text>(widgets, "连击");
    分数 = Widgets::Find<Text>(widgets, "分数");
    添加分数 = Widgets::Find<Text>(widgets, "添加分数");
    星星动画 = Widgets::Find<RectTransform>(widgets, "星星动画");
    新手提示界面 = Widgets::Find<Animator>(widgets, "新手提示界面");
    新手提示 = Widgets::Find<Text>(widgets, "新手提示");
    新手动画 = widgets.FindSceneObject("新手动画", true);
    pauseButton_ = widgets.FindSceneObject("暂停按钮", true);
}

// The slots sit at one, two and three thirds of the bar, whatever the song's star moments.
// They are laid out at the bar's left end as its children; moving their anchors by thirds
// of the bar keeps them there when the screen changes size.
void UIGameMain::SpreadStarSlots() {
    for (std::size_t k = 1; k <= 星星.size(); ++k) {
        RectTransform* slot = 星星[k - 1] ? 星星[k - 1]->GetComponent<RectTransform>() : nullptr;
        if (!slot) continue;
        const float third = float(k) / float(kStarSlots);
        // Both anchors move by the same amount, so the slot keeps its width.
        slot->anchorMin.x += third;
        slot->anchorMax.x += third;
    }
}

void UIGameMain::OnPauseClick() {
    GameMgr& game = *GameMgr::Instance();
    // Outside active play a tap neither pauses the game nor opens the pause screen.
    if (!game.IsGamePlaying()) return;
    game.GamePause();
    UIMgr::Instance()->Show<UIGamePause>(ECanvas::ECanvasMain, -1);
}

void UIGameMain::Show() {
    starIndex = 0;
    Widgets::SetText(分数, "");
    Reset();
    // A star still flying when the last round ended would hang where it stopped.
    if (星星动画) 星星动画->gameObject().SetActive(false);
    GameMgr::Instance()->ComBoNum = 0;
    if (pauseButton_) pauseButton_->SetActive(DataManager::OpenSettlementCount() != 0);
    // Kept so that Hide can stop it, since the routine never ends by itself.
    progressRoutine_ = RoutineRunner::Current().Start(RefreshProgress(), this);
    if (击中动画) 击中动画->Play("Idle");
}

void UIGameMain::Hide() {
    RoutineRunner::Current().Stop(progressRoutine_);
    RoutineRunner::Current().Stop(lastTipRoutine_);
    // Popups live inside the HUD: parked with it mid-flight, they would show up frozen in
    // the next round.
    for (const Handle<GameObject>& popup : 添加分数列表) {
        if (GameObject* p = popup.Get()) ObjectPool::Current().Recycle(p);
    }
    // The list's length sets the next popup's delay, so leftovers would hold up the first popups
    // of a new round.
    添加分数列表.clear();
}

// Polls the road at a fixed period; while no road exists the bar keeps its last value.
Routine UIGameMain::RefreshProgress() {
    while (true) {
        if (进度 && RoadMgr::HasInstance())
            进度->SetValueWithoutNotify(RoadMgr::Instance()->GetGameProgress());
        co_await Seconds{kProgressPeriod};
    }
}

void UIGameMain::Reset() {
    // A slot's first child is its lit look: hidden here, shown by LightSlot.
    for (GameObject* slot : 星星)
        if (slot && slot->childCount() > 0) slot->child(0)->SetActive(false);
}

void UIGameMain::PlayHitEff(ERoadResult result) {
    GameObject* feedback = 击中动画 ? &击中动画->gameObject() : nullptr;
    GameObject* score = 分数 ? &分数->gameObject() : nullptr;
    const bool guide = DataManager::NewHand() == 0;
    if (feedback) feedback->SetActive(!guide);
    if (score) score->SetActive(!guide);
    // During the guide, or on a death, this returns before HitScore::Apply, so the hit is not
    // scored here.
    if (guide || result == ERoadResult::eDie) return;
    if (击中动画) 击中动画->SetTrigger(result == ERoadResult::ePrefect ? "perfect" : "good");
    if (击中特效) 击中特效->Play();
    // Comes before the texts are set, because they read the combo and score from GameMgr
    // afterwards.
    const int points = HitScore::Apply(result);
    // Other hits are scored too, but leave the combo and score texts as they were and show no
    // popup.
    if (result != ERoadResult::ePrefect) return;
    const GameMgr& game = *GameMgr::Instance();
    Widgets::SetText(连击, Labelled("X", game.ComBoNum));
    Widgets::SetText(分数, std::to_string(game.Score));
    PlaAddScoreEff(Labelled("N_", points));
}

void UIGameMain::PlaAddScoreEff(const std::string& dataStr) {
    if (!添加分数) return;
    const RectTransform* anchor = 添加分数->gameObject().GetComponent<RectTransform>();
    GameObject* popup =
        ObjectPool::Current().Spawn(kScorePopupTemplate, 添加分数->gameObject().parent());
    if (!popup || !anchor) return;
    RectTransform* place = popup->GetComponent<RectTransform>();
    Text* label = Widgets::TextOf(popup);
    // A popup without the needed parts goes straight back to the pool and never enters the list.
    if (!place || !label) {
        ObjectPool::Current().Recycle(popup);
        return;
    }
    添加分数列表.emplace_back(popup);
    // A pooled popup may still carry the end of its last flight, so place, scale, colour and alpha
    // are all set again.
    place->anchorMin = anchor->anchorMin;
    place->anchorMax = anchor->anchorMax;
    place->anchoredPosition = anchor->anchoredPosition;
    popup->transform().SetLocalScale(glm::vec3(1));
    // The part before the first underscore picks the colour and the rest is the number: "N_5"
    // shows "+5" in the points colour. Without an underscore only "+" shows.
    const std::size_t split = dataStr.find('_');
    const std::string kind = dataStr.substr(0, split);
    const std::string value = split == std::string::npos ? "" : dataStr.substr(split + 1);
    Widgets::SetText(label, std::string("+").append(value));
    label->color = kind == "D" || kind == "S" ? kBonusColor : kPointsColor;
    label->SetAlpha(1);

    // The list already includes this popup, so a lone one starts at once and a third waits two
    // staggers.
    const float delay = float(添加分数列表.size() - 1) * kPopupStagger;
    Tweens& tweens = Tweens::Current();
    tweens.FadeTo(*label, *label, 0, kPopupTime).SetDelay(delay);
    const glm::vec2 from = place->anchoredPosition;
    // The popup may be gone before the tween ends, so the completion looks it up through a handle.
    const Handle<GameObject> flying(popup);
    tweens
        .Count(popup, 0, 1, kPopupTime,
               [place, from](float t) {
                   place->anchoredPosition = from + glm::vec2(0, kPopupRise * t);
               })
        .SetDelay(delay)
        .OnComplete([this, flying] {
            // Taken off the list before recycling, so that Hide can't recycle it a second time.
            std::erase_if(添加分数列表, [&](const Handle<GameObject>& p) { return p == flying; });
            if (GameObject* p = flying.Get()) ObjectPool::Current().Recycle(p);
        });
}

void UIGameMain::PlayStar(GameObject* star) {
    // A star beyond the available slots is logged and dropped before any state changes.
    if (starIndex < 0 || starIndex >= kStarSlots || std::size_t(starIndex) >= 星星.size()) {
        GameDebug::LogError(Labelled("StarIndex : ", starIndex));
        return;
    }
    if (!星星动画) return;
    // Without a star object the flight starts at the player, or failing that where the flying star
    // last stood.
    if (!star && PlayerMgr::HasInstance()) star = PlayerMgr::Instance()->parent.Get();
    GameObject* slot = 星星[starIndex];
    // Remembers the slot for the end of the flight, when starIndex has already moved on.
    const int lit = starIndex;
    ++starIndex;
    glm::vec2 from = 星星动画->anchoredPosition;
    if (star) from = Widgets::WorldToAnchored(*星星动画, star->transform().position());
    // If the slot is missing, the star stays in place for the flight's duration, and LightSlot
    // then skips the null slot.
    const glm::vec2 to = slot ? Widgets::AnchoredAt(*星星动画, *slot) : from;
    星星动画->anchoredPosition = from;
    星星动画->gameObject().SetActive(true);
    RectTransform* flying = 星星动画;
    Tweens::Current()
        .Count(&flying->gameObject(), 0, 1, kStarFlightTime,
               [flying, from, to](float t) { flying->anchoredPosition = glm::mix(from, to, t); })
        .SetEase(Ease::Linear)
        .OnComplete([this, flying, lit] {
            flying->gameObject().SetActive(false);
            LightSlot(lit);
        });
}

void UIGameMain::LightSlot(int slot) {
    GameObject* s = 星星[std::size_t(slot)];
    if (s && s->childCount() > 0) s->child(0)->SetActive(true);
}

void UIGameMain::ShowGuideTips(int guideIndx) {
    if (!新手提示界面) return;
    GameObject& panel = 新手提示界面->gameObject();
    // Done before the scale is reset, so that a tween still on the panel can't overwrite it.
    Tweens::Current().Kill(&panel);
    panel.transform().SetLocalScale(glm::vec3(1));
    panel.SetActive(true);
    if (guideIndx == 0) 新手提示界面->Play("right");
    if (guideIndx == 1) 新手提示界面->Play("left");
    if (guideIndx >= 2 && 新手动画) 新手动画->SetActive(false);
    // Only this hint hides itself after a wait. An older timer is stopped first, or it would cut
    // the new wait short.
    if (guideIndx == 3) {
        RoutineRunner::Current().Stop(lastTipRoutine_);
        lastTipRoutine_ = RoutineRunner::Current().Start(HideLastTipLater(), this);
    }
    if (!新手提示) return;
    // Text keys count from 1, so index 0 reads "guide_tips1".
    Widgets::SetText(新手提示, UILocalization::Name(Labelled("guide_tips", guideIndx + 1)));
    // A fade-out may still be running, and its completion would hide the panel just shown.
    Tweens::Current().Kill(新手提示);
    Tweens::Current().FadeTo(*新手提示, *新手提示, 1, kTipFadeTime);
}

Routine UIGameMain::HideLastTipLater() {
    co_await Seconds{kLastTipTime};
    SetUnActiveGuideTips(true);
}

void UIGameMain::SetUnActiveGuideTips(bool isAni) {
    if (!新手提示界面) return;
    GameObject& panel = 新手提示界面->gameObject();
    // Without an animation, or without a text to fade, the panel goes at once.
    if (!isAni || !新手提示) {
        panel.SetActive(false);
        return;
    }
    Tweens::Current().Kill(新手提示);
    // The panel is switched off only when the fade ends; doing so now would hide the text before
    // it could fade.
    Tweens::Current().FadeTo(*新手提示, *新手提示, 0, kTipFadeTime).OnComplete([&panel] {
        panel.SetActive(false);
    });
}

}  // namespace cadence
