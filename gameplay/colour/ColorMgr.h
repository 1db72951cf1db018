#pragma once

#include <cstdint>
#include <optional>

#include "gameplay/round/IGameMgr.h"
#include "platform/MonoSingleton.h"

namespace cadence {

// The scene's colour theme: drawn at random when a level loads, advanced during play.
class ColorMgr : public MonoSingleton<ColorMgr>, public IGameMgr {
public:
    int ColorCount = 3;
    int ColorIndex = 0;
    // Seeds the draw instead of the clock (deterministic headless runs); none: the clock.
    static inline std::optional<std::uint32_t> fixedSeed;

    Routine Load() override;
    // The next theme (wrapping to the first), then "ChangeColor".
    void RefreshColorIndex();
};

}  // namespace cadence
