#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "gameplay/level/IScene.h"
#include "gameplay/round/EGameState.h"

namespace cadence {

class GameObject;
class LevelObjects;
class Player;
struct SongData;

// What one round shares with its managers and with the objects on its road: the level, its
// speed and the song, the clock and the state of play, the ball, and the few events the
// road's objects raise. The game scene implements it and hands it on as the level loads, so
// nothing below it reaches for the managers.
class RoundContext {
public:
    virtual ~RoundContext() = default;

    // The level: its nodes, speed and effect templates, and the objects showing the nodes.
    virtual IScene::SceneParam& level() = 0;
    virtual const IScene::SceneParam& level() const = 0;
    virtual LevelObjects& objects() = 0;
    virtual const LevelObjects& objects() const = 0;
    virtual const SongData* song() const = 0;
    // The resource path of the preloaded effect template of that name, or "" (with an error).
    virtual std::string GetPrefab(std::string_view name) const = 0;
    // World units per second along the road.
    float speed() const { return static_cast<float>(level().MoveSpeed); }

    // The game clock (s), the road's height and the state of play.
    virtual float gameTime() const = 0;
    virtual float roadY() const = 0;
    virtual EGameState state() const = 0;
    bool isPlaying() const { return state() == EGameState::eGamePlaying; }
    // The node the ball last died on, or null.
    virtual const MusicNoteData* dieNode() const = 0;

    // The ball that drives the round and its carrier (null before the ball loads).
    virtual Player* ball() const = 0;
    virtual GameObject* carrier() const = 0;
    // World position of the carrier (the origin before there is one).
    virtual glm::vec3 CarrierPosition() const = 0;

    // Events of the road: one frame of play for the road and item cursors, the start of
    // play after the guide, a death on a tile or barrier, coins, the end of the road.
    virtual void Advance(float deltaTime) = 0;
    virtual void StartGame() = 0;
    virtual void Die(std::shared_ptr<MusicNoteData> node) = 0;
    virtual void AddCoin(int count) = 0;
    virtual void ReachEnd() = 0;
};

}  // namespace cadence
