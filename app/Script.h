#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/ball/AutoPlayBot.h"

namespace cadence {

// An end-to-end script for the binary: one command a line, blank lines skipped, a word that
// starts with '#' begins a comment. Parsing needs no engine, so a script is checked whole
// before anything runs.
//
//   player new|returning|kept   only first: the profile the run starts with (default new;
//                               kept: the one the last run left in --data-dir)
//   song <SongId>               build the song's level and open its pre-game screen
//   tap <widget>                a pointer down and up on the centre of that widget
//   wait <seconds>              advance that much frame time
//   wait-screen <UI> [seconds]  advance until that screen is open (default limit 30 s)
//   expect-screen <UI>          that screen is open / expect-no-screen <UI>: it is not
//   expect-text <widget> <text> the widget's text, compared as OneLine (may be empty)
//   expect-pref <key> <value>   the stored profile value
//   wait-widget <widget> [seconds]  advance until such a widget is active (default 30 s)
//   expect-no-widget <widget>   no widget of that name is active
//   set-pref <key> <value>      stores a profile value (integer, float with a '.', or text)
//   bot perfect|die-at=N|guide-die=N|random[:SEED]|off   who plays the round from now on
//   screenshot <file>           the current frame, UI included, as a PNG
//   monkey <seconds> [<seed>]   a restless player taps and drags at random for that long (see
//                               Monkey.h; seed 1 unless given), rounds played by the bot set
//                               before
struct Script {
    enum class Player { New, Returning, Kept };

    struct Step {
        enum class Kind {
            Song,
            Tap,
            Wait,
            WaitScreen,
            ExpectScreen,
            ExpectNoScreen,
            ExpectText,
            ExpectPref,
            WaitWidget,
            ExpectNoWidget,
            SetPref,
            Bot,
            Screenshot,
            Monkey
        };
        Kind kind = Kind::Wait;
        int line = 0;
        // The widget, screen, profile key or file the command names.
        std::string name;
        // The expected text or profile value, or the value to store.
        std::string value;
        int songId = 0;
        float seconds = 0;
        std::uint32_t seed = 1;  // the monkey's
        // Who plays; none: nobody (bot off).
        std::optional<AutoPlayBot::Options> bot;
    };

    struct Error {
        int line = 0;
        std::string message;
    };

    static constexpr float kDefaultScreenWait = 30.0f;

    Player player = Player::New;
    std::vector<Step> steps;

    // The script in `text`; none, with the first bad line in `error`, when a line is not a
    // command of the list above with its arguments.
    static std::optional<Script> Parse(std::string_view text, Error& error);
    // A text as a script line reads it: trimmed, each run of white space inside it (line
    // breaks too) one space.
    static std::string OneLine(std::string_view text);
    // A length of time as a failure message names it ("30 s").
    static std::string SecondsText(float seconds);
};

}  // namespace cadence
