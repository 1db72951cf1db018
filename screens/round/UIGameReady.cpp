#include "screens/round/UIGameReady.h"

#include "data/DataManager.h"
#include "data/Global.h"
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
#include "services/IAdsManager.h"

namespace cadence {
namespace {

constexpr int kMenusFromResults = 2;  // result screens seen before the way back shows

// Arabic names carry their line breaks as the two characters "\n". The text widget shapes
// and orders right-to-left text itself.
std::string DisplayedSongName(const std::string& name) {
    if (!Global::IsArabic(name)) return name;
    std::string shown;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool lineBreak = name[i] == '\\' && i + 1 < name.size() && name[i + 1] == 'n';
        shown += lineBreak ? '\n' : name[i];
        i += lineBreak ? 1 : 0;
    }
    return shown;
}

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
    Widgets::SetText(歌名, DisplayedSongName(song ? song->Name : std::string()));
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
