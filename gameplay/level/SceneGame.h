#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/IScene.h"

namespace cadence {

// Controller of the game scene: loads the current song's audio and chart, builds the level in
// the engine scene "1000" and runs the gameplay managers' loading steps before the pre-game
// screen takes over.
class SceneGame : public IScene {
public:
    // A group of the road: the long road that opens it and the short tiles after it.
    struct RoadTypeControl {
        std::shared_ptr<MusicNoteData> LengthMusicNoteData;
        NoteList musicNotes;
    };

    static SceneGame* Instance() { return instance_; }

    // Builds the level; with isInitScene the song's scene number becomes 1000 first.
    Routine BuildLevel(bool isInitScene);
    // Starts loading the current song's audio and chart.
    void LoadMusic();
    // The nodes of the named chart (from the resource cache), classified into the scene
    // parameter block; none when the chart is missing or has no rows.
    std::optional<NoteList> GetNoteList(std::string_view notes);
    // The effect template of that name, or "" (with an error) when it was not preloaded.
    std::string GetPrefab(std::string_view name) const;
    Routine PreLoadPrefabs();

    // Chart text to nodes: parses, classifies into `param` and derives long-road spans, side
    // tiles and jump times. `name` labels the messages. None when nothing could be parsed.
    static std::optional<NoteList> BuildNodes(std::string_view text, std::string_view name,
                                              SceneParam& param);
    // Gives each group's long road its span.
    static void ControlRoadNode(std::vector<RoadTypeControl>& groups, const NoteList& nodes);

    bool isLoadMusic = false;
    bool isLoadNote = false;

protected:
    void Init() override;
    Routine Load() override;
    void OnDestroy() override;

private:
    static inline SceneGame* instance_ = nullptr;
};

}  // namespace cadence
