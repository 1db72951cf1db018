#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SongData.h"
#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundSetup.h"
#include "platform/Engine.h"
#include "tests/support/TestSupport.h"

namespace cadence {
class IObjItem;
class IObjRoad;
class MusicNoteData;
}  // namespace cadence

namespace cadence::test {

// A chart as the game's chart files hold it: a caption line, the column names, one row per
// note (StartTime and EndTime in milliseconds).
struct Note {
    int line = 256;
    int startMs = 0;
    int endMs = 0;
    int isHit = 2;
};
std::string ChartText(const std::vector<Note>& notes);

// Content for gameplay runs: the build's packed resources (templates, scenes, materials),
// plus the outfit and song tables and charts sealed as the pipeline packs them.
class GameContent {
public:
    GameContent();
    const std::filesystem::path& contentDir() const { return content_; }
    std::filesystem::path dataDir() const { return dir_ / "data"; }
    // Sealed under "Tables/" or "Notes/" and its hashed name.
    void AddTable(const std::string& name, const std::string& text);
    void AddChart(const std::string& name, const std::string& text);

    // The song table every gameplay test uses: songs 1-4 at speed 10 with difficulty
    // 0, 1, 2, 3, each playing the chart "chart_<SongId>".
    static const char* const kSongTable;

private:
    void Seal(const std::string& folder, const std::string& name, const std::string& text);

    TempDir dir_;
    std::filesystem::path content_;
};

// What the HUD and the other round screens are told, with hits scored as the HUD scores them.
struct RecordingScreens : IGameScreens {
    int revives = 0;
    int results = 0;
    bool lastResultEnd = false;
    bool ready = false;
    bool backButton = false;
    std::vector<ERoadResult> hits;
    std::vector<float> starTimes;  // the clock at each star moment
    std::function<void()> countDown;
    Registration registration{*this};

    void ShowLoadingBackButton() override { backButton = true; }
    void ShowGameReady() override { ready = true; }
    void PlayHitEff(ERoadResult result) override;
    void PlayStar(GameObject*) override;
    void ShowRevive() override { ++revives; }
    void ShowCountDown(std::function<void()> overAction) override { countDown = overAction; }
    void ShowResult(bool isEnter) override {
        ++results;
        lastResultEnd = isEnter;
    }
};

// An engine with the gameplay components over GameContent, a profile past the first game
// (guide done unless `firstGame`, no arrows, no music delay) and the outfit templates
// preloaded.
class GameplayWorld {
public:
    explicit GameplayWorld(bool firstGame = false);
    ~GameplayWorld();
    Engine& engine() { return *engine_; }

    // Builds the level of `song` (from the song table) with `chart`, up to the pre-game screen.
    // False when it did not get there.
    bool BuildLevel(int songId, const std::vector<Note>& chart);
    bool BuildLevel(int songId, const std::string& chartText);
    // Starts play and runs until the clock runs.
    void Start();
    void Frames(int n, float dt = 1.0f / 60.0f);
    // Runs frames until `done` holds, at most `limit`; whether it held.
    bool RunUntil(const std::function<bool()>& done, int limit = 20000);

    RecordingScreens screens;

private:
    GameContent content_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<RoundSetup> setup_;
    std::vector<SongData> songs_;
};

// The object showing `node` as a tile / as an item in the current round, or null.
IObjRoad* RoadOf(const MusicNoteData& node);
IObjItem* ItemOf(const MusicNoteData& node);

// Moves `t` sideways to `x`, keeping its height and depth.
void SetX(Transform& t, float x);
// Puts the ball (its carrier) at lateral position `x`.
void PutBall(float x);

}  // namespace cadence::test
