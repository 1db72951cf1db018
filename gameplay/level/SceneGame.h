#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/IScene.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/round/RoundContext.h"

namespace cadence {

// Controller of the game scene: loads the current song's audio and chart, builds the level in
// the engine scene "1000" and runs the gameplay managers' loading steps before the pre-game
// screen takes over. It is the round the managers and the road's objects are given.
class SceneGame : public IScene, public RoundContext {
public:
    static SceneGame* Instance() { return instance_; }

    // Builds the level; with isInitScene the song's scene number becomes 1000 first.
    Routine BuildLevel(bool isInitScene);
    // Starts loading the current song's audio and chart.
    void LoadMusic();
    // The nodes of the named chart (from the resource cache), classified into the scene
    // parameter block; none when the chart is missing or has no rows.
    std::optional<NoteList> GetNoteList(std::string_view notes);
    // The effect template of that name, or "" (with an error) when it was not preloaded.
    std::string GetPrefab(std::string_view name) const override;
    Routine PreLoadPrefabs();

    bool isLoadMusic = false;
    bool isLoadNote = false;

    // The round, over the gameplay managers.
    SceneParam& level() override { return mParam; }
    const SceneParam& level() const override { return mParam; }
    LevelObjects& objects() override { return objects_; }
    const LevelObjects& objects() const override { return objects_; }
    const SongData* song() const override;
    float gameTime() const override;
    float roadY() const override;
    EGameState state() const override;
    const MusicNoteData* dieNode() const override;
    Player* ball() const override;
    GameObject* carrier() const override;
    glm::vec3 CarrierPosition() const override;
    void Advance(float deltaTime) override;
    void StartGame() override;
    void Die(std::shared_ptr<MusicNoteData> node) override;
    void AddCoin(int count) override;
    void ReachEnd() override;

protected:
    void Init() override;
    Routine Load() override;
    void OnDestroy() override;

private:
    LevelObjects objects_{*this};

    static inline SceneGame* instance_ = nullptr;
};

}  // namespace cadence
