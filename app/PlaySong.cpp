#include "PlaySong.h"

#include "FrameDriver.h"
#include "SceneStart.h"
#include "Script.h"
#include "data/DataManager.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "gameplay/level/SceneGame.h"
#include "screens/core/UIMgr.h"
#include "screens/result/UIGameResult.h"
#include "screens/round/UIGameReady.h"

namespace cadence {
namespace {

bool GameReadyOpen() {
    return UIMgr::HasInstance() && UIMgr::Instance()->Exist<UIGameReady>();
}

}  // namespace

std::string PlaySong(int songId, FrameDriver& frames, float limit) {
    if (!frames.RunUntil([] { return SceneStart::outcome() != SceneStart::Outcome::Running; },
                         limit))
        return "start-up did not end within " + Script::SecondsText(limit);
    // The catalogue is first read after start-up has chosen its song table.
    SongData* song = SongDataManager::Instance().SondIdDic.Get(songId);
    if (!song) return "no song " + std::to_string(songId) + " in the song table";
    const Handle<SceneGame> before = SceneGame::Instance();
    song->ingame_type = "free";
    // As a song item does: the screen holding the list goes, and the result screen's list
    // starts the song "over".
    const bool fromResult = UIMgr::HasInstance() && UIMgr::Instance()->Exist<UIGameResult>();
    song->ingame_scenes = fromResult ? "over" : "home";
    if (fromResult) UIMgr::Instance()->Hide<UIGameResult>();
    DataManager::mCurrentSong = song;
    IScene::LoadScene("SceneGame");
    const auto ready = [&] {
        SceneGame* now = SceneGame::Instance();
        return now && now != before.Get() && GameReadyOpen();
    };
    if (frames.RunUntil(ready, limit)) return {};
    return "the level of song " + std::to_string(songId) + " did not reach UIGameReady within " +
           Script::SecondsText(limit);
}

bool PressStart() {
    if (!GameReadyOpen()) return false;
    UIMgr::Instance()->GetUI<UIGameReady>()->StartRound();
    return true;
}

}  // namespace cadence
