/*
 * Runs the loading screen: Init finds the widgets and registers the screen, Show picks a look and
 * a tip, and SetProgress moves the bar with its percentage. The static isFirst tells the first
 * showing from later ones, which add the song's details, an entry animation and a time-out.
 * Progress requests share one tween keyed to this screen, so a new request replaces the running
 * one.
 */
#include "screens/overlays/UILoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/SongData.h"
#include "data/SpriteManager.h"
#include "data/TipsDataManager.h"
#include "gameplay/level/IScene.h"
#include "gameplay/music/SoundManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/localization/LocalizationText.h"
#include "screens/widgets/DisplayText.h"
#include "screens/widgets/Existing.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

constexpr float kStartProgress = 0.2f;
// Where the bar sits while a song loads (under its cover).
constexpr glm::vec2 kSongLoadingBarPosition{0.0f, 273.0f};
// From here the percentage reads 100: the last stretch is the scene switch itself.
constexpr float kShownAsFull = 0.95f;

// The label is looked up on each call, so a language loaded meanwhile appears with the next
// update.
std::string Percentage(int percent) {
    return LanguagesManager::Instance().Name("Loading...") + std::to_string(percent) + "%";
}

}  // namespace

void UILoading::Init() {
    进度 = WidgetAccess::Find(paramList, "进度");
    提示 = WidgetAccess::Find(paramList, "提示");
    进度显示 = WidgetAccess::Find(paramList, "进度显示");
    // Bounded by both sizes: a shorter layout array leaves the remaining looks null.
    if (const auto* looks = paramList ? paramList->FindSceneObjectArray("选项") : nullptr)
        for (std::size_t i = 0; i < 选项.size() && i < looks->size(); ++i)
            选项[i] = (*looks)[i].Get();
    进度坐标点 = WidgetAccess::Find(paramList, "进度坐标点");
    返回按钮 = WidgetAccess::Find(paramList, "返回按钮");
    歌曲作者 = WidgetAccess::Find(paramList, "歌曲作者");
    歌曲名字 = WidgetAccess::Find(paramList, "歌曲名字");
    歌曲图标 = WidgetAccess::Find(paramList, "歌曲图标");
    animator = gameObject().GetComponent<Animator>();
    // The widgets are found before this, so a progress request coming through the registration has
    // a bar to move.
    registration_.emplace(*this);

    WidgetAccess::OnClick(返回按钮, [] { IScene::LoadScene("SceneMain"); });
    WidgetAccess::SetActive(进度, true);
    // Drawn over everything else on its layer.
    if (GameObject* layer = gameObject().parent())
        gameObject().SetSiblingIndex(layer->childCount() - 1);
    SetProgress(kStartProgress, {});
}

void UILoading::OnDestroy() {
    registration_.reset();
}

void UILoading::Show() {
    WidgetAccess::SetText(进度显示, Percentage(0));
    const int tips = TipsDataManager::Instance().GetAllCount();
    if (tips > 0) {
        // Tip numbers run from 1 to the count, both included. Without tips the range would be 1 to
        // 0, which the distribution does not allow, hence the test above.
        const int k = std::uniform_int_distribution<int>(1, tips)(random_);
        // Start-up shows this screen before the language table loads: the label keeps the
        // key and reads its text again once the language is known.
        const TipsData* tip = TipsDataManager::Instance().GetItem(k);
        auto* label = 提示 ? 提示->GetComponent<LocalizationText>() : nullptr;
        if (tip && label) label->ChangeKey(tip->Tip);
    }
    for (GameObject* look : 选项)
        WidgetAccess::SetActive(look, false);
    // isFirst doubles as the index: 0 is the start-up look, 1 the song-loading look.
    WidgetAccess::SetActive(选项[static_cast<std::size_t>(isFirst)], true);
    if (isFirst == 1) RoutineRunner::Current().Start(PlayEnterAnimation(), this);

    WidgetAccess::SetActive(返回按钮, false);
    if (isFirst == 1) {
        SetSongInfo();
        if (进度坐标点)
            if (auto* rect = 进度坐标点->GetComponent<RectTransform>())
                rect->anchoredPosition = kSongLoadingBarPosition;
        RoutineRunner::Current().Start(TimeOut(), this);
    }
    // Set after the branches above have read it, so the first showing still counts as start-up.
    isFirst = 1;
    prePorgress = 0;
}

void UILoading::Hide() {
    if (SoundManager* sound = Existing<SoundManager>()) sound->StopMusic();
}

Routine UILoading::PlayEnterAnimation() {
    // A missing animator counts as ready, so the routine ends instead of waiting forever.
    const Until running{[this] { return !animator || animator->isActiveAndEnabled(); }};
    co_await running;
    if (animator) animator->Play("EnterGame_anim");
}

// The waits add up: the back button appears after 5 seconds, and the main scene is loaded after 5
// + 15 = 20.
Routine UILoading::TimeOut() {
    co_await Seconds{kBackButtonDelay};
    ShowBackBtn();
    co_await Seconds{kGiveUpDelay};
    IScene::LoadScene("SceneMain");
}

void UILoading::ShowBackBtn() {
    WidgetAccess::SetActive(返回按钮, true);
}

void UILoading::SetSongInfo() {
    const SongData* song = DataManager::mCurrentSong;
    // Without a current song the widgets keep what they had.
    if (!song) return;
    if (const SpriteManager* sprites = SpriteManager::Instance())
        WidgetAccess::SetSprite(歌曲图标, sprites->GetIconSong(song->Cover));
    WidgetAccess::SetText(歌曲作者, song->Author);
    DisplayText::ShowSongTitle(歌曲名字, song->Name);
}

void UILoading::SetProgress(float progress, std::function<void()> action) {
    const float from = WidgetAccess::Fill(进度);
    // Killed before either path below, so an older tween cannot overwrite the new fill.
    Tweens::Current().Kill(this);
    // Holds progress and action by value, since the tween may run it after this call has returned.
    // The action comes last, when bar and text already show the final value.
    const auto arrive = [this, progress, action] {
        WidgetAccess::SetFill(进度, progress);
        WidgetAccess::SetText(进度显示,
                              Percentage(static_cast<int>(std::floor(progress * 100.0f))));
        if (action) action();
    };
    // A bar asked to go back jumps; forward it moves at one unit a second.
    if (!进度 || progress <= from) {
        arrive();
        return;
    }
    Tweens::Current()
        .Count(this, from, progress, progress - from,
               [this](float fill) {
                   WidgetAccess::SetFill(进度, fill);
                   const int percent =
                       fill > kShownAsFull ? 100 : static_cast<int>(std::floor(fill * 100.0f));
                   WidgetAccess::SetText(进度显示, Percentage(percent));
               })
        .OnComplete(arrive);
}

// A repeated request leaves the existing screen alone, so its tip and time-out do not start again.
void UILoading::ShowLoading() {
    if (UIMgr* ui = UIMgr::Instance(); ui && !ui->Exist<UILoading>())
        ui->Show<UILoading>(ECanvas::ECanvasMain);
}

void UILoading::HideLoading() {
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->Exist<UILoading>()) ui->Hide<UILoading>();
}

// The song list is reached by name, which spares this screen a dependency on its class.
void UILoading::ShowSongList() {
    if (UIMgr* ui = UIMgr::Instance()) ui->Show("UIMain", ECanvas::ECanvasMain);
}

void UILoading::HideSongList() {
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetUI("UIMain")) ui->Hide("UIMain");
}

}  // namespace cadence
