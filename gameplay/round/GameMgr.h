#pragma once

#include <memory>

#include "gameplay/chart/MusicNoteData.h"
#include "gameplay/round/EGameState.h"
#include "gameplay/round/IGameMgr.h"
#include "platform/MonoSingleton.h"

namespace cadence {

// The state machine of one round: starts play against the music with the player's delay,
// keeps the counters, handles death, revive, pause and the end.
class GameMgr : public MonoSingleton<GameMgr>, public IGameMgr {
public:
    static constexpr float kReviveScreenDelay = 1.0f;

    int CoinCount = 0;
    int ComBoNum = 0;
    int MaxComboNum = 0;
    int HitNum = 0;   // perfect judgements
    int MissNum = 0;  // good judgements
    int Score = 0;
    int DeadCount = 0;
    EGameState mEGameState = EGameState::eGameStart;
    std::shared_ptr<MusicNoteData> DieNoteData;  // the tile or barrier the ball died on

    Routine Load() override;
    bool IsGamePlaying() const { return mEGameState == EGameState::eGamePlaying; }
    bool IsGameOver() const { return mEGameState == EGameState::eGameOver; }
    void SetState(EGameState state) { mEGameState = state; }

    // Starts the ball and then the clock and the music, shifted by the calibrated delay.
    void StartGame();
    void AddMiss();
    void AddCombo();
    void AddScore(int value) { Score += value; }
    void AddCoin(int count) { CoinCount += count; }
    void GameDie(std::shared_ptr<MusicNoteData> data);
    void GameRevive();
    void GameStartRevive();
    void GamePause();
    void GameUnPause();
    // isEnd: the end of the road was reached (rather than a declined revive).
    void GameOver(bool isEnd);
    // The application was sent to the background (pause) or came back.
    void OnApplicationPause(bool pause);

private:
    Routine StartSequence();
    Routine OpenReviveLater();
    void BeginPlaying();
};

}  // namespace cadence
