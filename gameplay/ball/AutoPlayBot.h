#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cadence {

class Engine;
class MusicNoteData;
class RoundContext;

// Plays a round through the same path as a finger: every frame, in the engine's input stage,
// it looks at what the ball will be judged on next (the landing tile, the item, the barrier,
// a long item being ridden), picks a lateral position that passes it and drags the pointer
// towards it, no faster than a person's finger moves. Modes: perfect (every judgement passed),
// die-at=N (misses tile N of the road-load list once, then plays on), random (each judgement passed
// with a seeded chance). Through the first-play guide it follows the guide's roads and item
// and keeps clear of its deaths; guide-die=N runs into the guide's death N (counted along the
// road from 0) once, and then plays on as perfect does.
class AutoPlayBot {
public:
    enum class Mode { Perfect, DieAt, Random };
    static constexpr float kNowhere = 1e9f;
    struct Options {
        Mode mode = Mode::Perfect;
        int dieAt = -1;
        int guideDie = -1;
        std::uint32_t seed = 1;
        // How fast the finger may move, in screen widths per second (0: any distance in one
        // frame). A quick, controlled swipe crosses the screen in a quarter of a second; at
        // the default drag sensitivity (7 world units per screen width) that moves the ball
        // 28 units a second, the reach the chart generator plans for.
        float fingerSpeed = 4.0f;
    };

    // "perfect", "die-at=N", "guide-die=N", "random" or "random:SEED"; none for anything else.
    static std::optional<Options> Parse(std::string_view text);
    static std::shared_ptr<AutoPlayBot> Attach(Engine& engine, Options options);

    // One frame of `dt` seconds: feeds the pointer for this frame's updates.
    void Feed(float dt);
    // For die-at=N once the level is built: why tile N can never be missed, or empty when it
    // can (tile 0 is only taken off from, a landing from a long note always counts).
    std::string UnreachableTarget() const;

private:
    // A lateral requirement: be inside [lo, hi], or outside it when `avoid`.
    struct Need {
        float lo;
        float hi;
        bool avoid;
        int priority;  // lower ones are given up first when needs conflict
    };

    explicit AutoPlayBot(Options options) : options_(options), random_(options.seed) {}
    // Whether the bot passes this judgement (decided once per node).
    bool Passes(const MusicNoteData* node, bool isTile);
    // The needs of landing on `tile`, and where on it to aim.
    Need TileNeed(const MusicNoteData& tile, float& aim);
    static float Solve(std::vector<Need> needs, float prefer);
    void DragBy(float units, bool judgedNow, float dt);
    // A frame of the first-play guide.
    void FeedGuide(float dt);

    Options options_;
    const RoundContext* round_ = nullptr;  // the round being fed this frame
    std::mt19937 random_;
    std::unordered_map<const MusicNoteData*, bool> decided_;
    bool missedOnce_ = false;
    bool guideFailed_ = false;  // guide-die has struck
    float guideZ_ = -kNowhere;  // where the carrier was in the last guide frame
    bool touching_ = false;
    bool recentre_ = false;
    glm::vec2 finger_{0.0f};
};

}  // namespace cadence
