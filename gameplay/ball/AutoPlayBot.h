#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <random>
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
// there. Modes: perfect (every judgement passed), die-at=N (misses tile N of the road-load
// list once, then plays on), random (each judgement passed with a seeded chance).
class AutoPlayBot {
public:
    enum class Mode { Perfect, DieAt, Random };
    struct Options {
        Mode mode = Mode::Perfect;
        int dieAt = -1;
        std::uint32_t seed = 1;
    };

    // "perfect", "die-at=N", "random" or "random:SEED"; none for anything else.
    static std::optional<Options> Parse(std::string_view text);
    static std::shared_ptr<AutoPlayBot> Attach(Engine& engine, Options options);

    // One frame of `dt` seconds: feeds the pointer for this frame's updates.
    void Feed(float dt);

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
    void DragBy(float units, bool judgedNow);

    Options options_;
    const RoundContext* round_ = nullptr;  // the round being fed this frame
    std::mt19937 random_;
    std::unordered_map<const MusicNoteData*, bool> decided_;
    bool missedOnce_ = false;
    bool touching_ = false;
    bool recentre_ = false;
    glm::vec2 finger_{0.0f};
};

}  // namespace cadence
