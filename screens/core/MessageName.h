#pragma once

#include <string_view>

#include "data/Const.h"

namespace cadence {

// The names the game sends over the message bus. Only InputIsEnable carries data (a bool).
struct MessageName {
    // Re-apply the current colour theme.
    static constexpr std::string_view ChangeColor = "ChangeColor";
    // The first-play guide rewound the ball: its triggers clear their hit flags.
    static constexpr std::string_view GuideReset = "GuideReset";
    // Turns steering on or off (the bool).
    static constexpr std::string_view InputIsEnable = "InputIsEnable";
    // The previewed song changed: song items and the song list redraw their preview state.
    static constexpr std::string_view PlayMusicBtn = "PlayMusicBtn";
    // A song's lock, stars, favourite mark or download state changed.
    static constexpr std::string_view SongItemRefresh = "SongItemRefresh";
    // An outfit was chosen or unlocked.
    static constexpr std::string_view clickShopItem = "clickShopItem";
    // The player picked another language in the language list.
    static constexpr std::string_view UIChangeLanguage = "UIChangeLanguage";
    // A language table was loaded.
    static constexpr std::string_view ChangeLanguages = Const::ChangeLanguages;

    // The song list asks for PlayMusicBtn this long after it is shown.
    static constexpr double PlayMusicBtnDelay = 0.3;
};

}  // namespace cadence
