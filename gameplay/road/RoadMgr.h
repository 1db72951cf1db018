#pragma once

#include <memory>

#include "gameplay/level/GameObjLoad.h"
#include "gameplay/round/IGameMgr.h"
#include "platform/MonoSingleton.h"

namespace cadence {

// Owns the game clock and streams the road: a cursor over the tiles (which launches the
// jumps) and one over the long roads; announces the three star moments of a song.
class RoadMgr : public MonoSingleton<RoadMgr>, public IGameMgr {
public:
    static constexpr float kGuideStartTime = -15.652f;  // the clock while the guide runs
    static constexpr float kGuideStartZ = -156.52f;     // where the ball starts then

    float RoadY = 0;     // height of the road: the ball's y at loading
    float GameTime = 0;  // the game clock, seconds
    float LastNodeTime = 0;
    std::shared_ptr<GameObjLoad> roadLength = std::make_shared<GameObjLoad>();
    std::shared_ptr<GameObjLoad> roadLoad = std::make_shared<GameObjLoad>();
    int starIndex = 1;  // number of the next star moment
    float delaStarTime = 0;

    Routine Load() override;
    // Once per frame while playing, driven by the ball.
    void RoadUpdate(float deltaTime);
    // Before a revive on a tile: the death tile and the three after it stop sliding and move
    // to the road centre, unless they lie beyond the start of the next long road.
    void Revive(const MusicNoteData& dieData);
    // Shows the tiles and long roads of the window with road record `blockid`.
    void ChangeModel(int blockid);
    // GameTime / LastNodeTime.
    float GetGameProgress() const;

private:
    // The clock's running sum of frame times; GameTime is its float value.
    double clock_ = 0;
    // Pulls the clock towards the song the player hears, when a music player can tell.
    void FollowMusic(float deltaTime);
};

}  // namespace cadence
