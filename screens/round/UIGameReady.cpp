#include "screens/round/UIGameReady.h"

#include "data/DataManager.h"
#include "data/SongData.h"
#include "data/UILocalization.h"
#include "gameplay/level/IScene.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameObject.h"
#include "platform/text/Text.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/round/RoundEvents.h"
#include "screens/round/UIGameMain.h"
#include "screens/round/Widgets.h"
#include "screens/widgets/DisplayText.h"
#include "services/IAdsManager.h"

namespace cadence {
namespace {

constexpr int kMenusFromResults = 2;  // result screens seen before the way back shows

}  // namespace

void UIGameReady::Init() {
    ParamList& widgets = *paramList;
    歌名 = Widgets::Find<Text>(widgets, "歌名");
    最高分 = Widgets::Find<Text>(widgets, "最高分");
    开始游戏按钮 = widgets.FindSceneObject("开始游戏按钮", true);
    返回按钮 = widgets.FindSceneObject("返回按钮", true);
    角色选择按钮 = widgets.FindSceneObject("角色选择按钮", true);
    // On the press, not the click: a press dragged off the button still starts.
    Widgets::OnPointerDown(开始游戏按钮, [this] { StartRound(); });
    Widgets::OnClick(返回按钮, [this] { Back(); });
}

void UIGameReady::Show() {
    SongData* song = DataManager::mCurrentSong;
    std::string best = UILocalization::Name("best_score");
    best += ": \n";
    best += std::to_string(song ? song->BestScore() : 0);
    Widgets::SetText(最高分, best);
    DisplayText::ShowSongTitle(歌名, song ? std::string_view(song->Name) : "");
    if (song) DataManager::SetPlayedSong(song->SongId);
    const bool menusKnown = DataManager::OpenSettlementCount() >= kMenusFromResults;
    if (返回按钮) 返回按钮->SetActive(menusKnown);
    if (角色选择按钮) 角色选择按钮->SetActive(menusKnown);
    if (!song) return;
    if (song->ingame_scenes.empty()) song->ingame_scenes = "new";
    if (song->ingame_type.empty()) song->ingame_type = "free";
    RoundEvents::Track(EventName::enter_ingame, {{"song_name", RoundEvents::SongName(song)},
                                                 {"ingame_scenes", song->ingame_scenes},
                                                 {"ingame_type", song->ingame_type}});
}

void UIGameReady::StartRound() {
    UIMgr& screens = *UIMgr::Instance();
    screens.Hide<UIGameReady>();
    if (screens.GetUI("UIGuide")) screens.Hide("UIGuide");
    IAdsManager::Current().HideBanner();
    GameMgr::Instance()->StartGame();
    screens.Show<UIGameMain>(ECanvas::ECanvasMain, -1);
    RoundEvents::Track(EventName::click_ingame_taptoplay,
                       {{"song_name", RoundEvents::SongName(DataManager::mCurrentSong)}});
    if (DataManager::OpenSettlementCount() == 0) RoundEvents::Track(EventName::nu_ingame_taptoplay);
}

void UIGameReady::Back() {
    UIMgr::Instance()->Hide<UIGameReady>();
    IScene::LoadScene("SceneMain");
}

}  // namespace cadence
