#include "gameplay/round/GameMgr.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/SongData.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/items/IObjItem.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/IGameMusic.h"
#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundContext.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "platform/RoutineRunner.h"

namespace cadence {

Routine GameMgr::Load() {
    mEGameState = EGameState::eGameStart;
    CoinCount = ComBoNum = MaxComboNum = HitNum = MissNum = Score = DeadCount = 0;
    DieNoteData.reset();
    co_return;
}

void GameMgr::StartGame() {
    if (Player* ball = PlayerMgr::Instance()->player.Get()) ball->StartGame();
    RoutineRunner::Current().Start(StartSequence(), this);
}

void GameMgr::BeginPlaying() {
    mEGameState = EGameState::eGamePlaying;
    MessageBus::Current().Send("InputIsEnable", true);
}

Routine GameMgr::StartSequence() {
    if (DataManager::NewHand() == 0) {
        // The guide runs first; the road starts the song when the clock reaches 0.
        BeginPlaying();
        const SceneObjMgr* scene = SceneObjMgr::Instance();
        if (AudioSource* music = scene ? scene->NewhandaudioSource.Get() : nullptr) music->Play();
        RoadMgr::Instance()->GameTime = RoadMgr::kGuideStartTime;
        co_return;
    }
    // After the guide its music gives way to the song.
    if (const SceneObjMgr* scene = SceneObjMgr::Instance())
        if (AudioSource* guideMusic = scene->NewhandaudioSource.Get()) guideMusic->Stop();
    const int delay = DataManager::MusicDelayTime();
    const std::string song = DataManager::mCurrentSong ? DataManager::mCurrentSong->MP3 : "";
    IGameMusic& music = IGameMusic::Current();
    if (delay > 0) {
        BeginPlaying();
        co_await Seconds{delay / 1000.0};
        music.PlayMusic(song, false);
    } else {
        music.PlayMusic(song, false);
        if (delay < 0) co_await Seconds{-delay / 1000.0};
        BeginPlaying();
    }
}

void GameMgr::AddCombo() {
    ++ComBoNum;
    MaxComboNum = std::max(MaxComboNum, ComBoNum);
    ++HitNum;
}

void GameMgr::AddMiss() {
    ComBoNum = 0;
    ++MissNum;
}

void GameMgr::GameDie(std::shared_ptr<MusicNoteData> data) {
    // A barrier and a missed landing can both strike in one frame; the first death stands, or
    // the round would count two deaths and offer two revives for one.
    if (mEGameState == EGameState::eGameDie) return;
    DieNoteData = std::move(data);
    ++DeadCount;
    IGameMusic::Current().PlayShot("miss");
    mEGameState = EGameState::eGameDie;
    IGameMusic::Current().PauseMusic();
    if (Player* ball = PlayerMgr::Instance()->player.Get())
        ball->Die(DieNoteData ? DieNoteData->eType : EType::None);
    RoutineRunner::Current().Start(OpenReviveLater(), this);
}

Routine GameMgr::OpenReviveLater() {
    co_await Seconds{kReviveScreenDelay};
    IGameScreens::Current().ShowRevive();
}

void GameMgr::GameRevive() {
    mEGameState = EGameState::eGameRevive;
    const bool onTile = DieNoteData && DieNoteData->eType == EType::RoadCube;
    if (onTile) {
        RoadMgr::Instance()->Revive(*DieNoteData);
    } else {
        ItemMgr::Instance()->Revive();
        IObjItem* barrier = DieNoteData && round ? round->objects().Item(*DieNoteData) : nullptr;
        if (barrier) barrier->gameObject().SetActive(false);
    }
    if (Player* ball = PlayerMgr::Instance()->player.Get()) ball->Revive();
    IGameScreens::Current().ShowCountDown([] {
        GameMgr* game = GameMgr::Instance();
        game->GameStartRevive();
        game->GameUnPause();
    });
}

void GameMgr::GameStartRevive() {
    if (!DieNoteData || DieNoteData->eType != EType::RoadCube) return;
    RoadMgr::Instance()->GameTime = DieNoteData->StartTime;
    IGameMusic::Current().SetMusicTime(DieNoteData->StartTime);
    mEGameState = EGameState::eGamePausedB;
    // The ball now stands on the death tile: this judges a perfect landing.
    // The round may be gone (the scene left while the overlay counted down).
    if (IObjRoad* tile = round ? round->objects().Road(*DieNoteData) : nullptr) tile->JumpEnd();
}

void GameMgr::GamePause() {
    mEGameState = EGameState::eGamePaused;
    IGameMusic::Current().PauseMusic();
}

void GameMgr::GameUnPause() {
    if (mEGameState == EGameState::eGamePausedB)
        IGameMusic::Current().PlayMusicSource();
    else if (DataManager::NewHand() != 0)
        // During the guide the song has not started: resuming it would start it early.
        IGameMusic::Current().UnPauseMusic();
    mEGameState = EGameState::eGamePlaying;
}

void GameMgr::GameOver(bool isEnd) {
    IGameScreens::Current().ShowResult(isEnd);
    mEGameState = EGameState::eGameOver;
    IGameMusic::Current().StopMusic();
}

void GameMgr::OnApplicationPause(bool pause) {
    if (!pause || !IsGamePlaying() || DataManager::OpenSettlementCount() == 0) return;
    GamePause();
    IGameScreens::Current().ShowPause();
}

}  // namespace cadence
