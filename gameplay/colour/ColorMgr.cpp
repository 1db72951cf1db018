/*
 * Picks the theme index at load and steps it later, sending "ChangeColor" after each update so
 * that listeners read the new value.
 */
#include "gameplay/colour/ColorMgr.h"

#include <chrono>
#include <random>

#include "platform/MessageBus.h"

namespace cadence {

Routine ColorMgr::Load() {
    co_await NextFrame{};
    co_await NextFrame{};
    const auto clock =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::mt19937 random(fixedSeed.value_or(clock));
    // Both bounds are inclusive, so ColorCount must be at least 1.
    ColorIndex = std::uniform_int_distribution<int>(0, ColorCount - 1)(random);
    MessageBus::Current().Send("ChangeColor");
}

void ColorMgr::RefreshColorIndex() {
    // With three themes, 2 is followed by 0.
    ColorIndex = ColorIndex + 1 == ColorCount ? 0 : ColorIndex + 1;
    MessageBus::Current().Send("ChangeColor");
}

}  // namespace cadence
