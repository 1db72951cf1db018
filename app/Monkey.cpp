#include "Monkey.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "BackKey.h"
#include "FrameDriver.h"
#include "ListCheck.h"
#include "Script.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "screens/core/UIMgr.h"

namespace cadence {
namespace {

// A person taps again after a glance at the screen, some faster than others.
constexpr float kShortestPause = 0.2f;
constexpr float kLongestPause = 1.0f;

// The screens shown now, by name in order, as the log names them ("none").
std::string OpenScreens() {
    if (!UIMgr::HasInstance()) return "none";
    std::set<std::string> open;
    for (const auto& [name, screen] : UIMgr::Instance()->uiDic)
        if (screen.Get()) open.insert(name);
    std::string names;
    for (const std::string& name : open)
        names += (names.empty() ? "" : " ") + name;
    return names.empty() ? "none" : names;
}

// "monkey 12.35 s: WHAT": one line of the log a failing run is read back from.
void Note(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "%.2f", Time::unscaledTime());
    Log::Info("monkey " + std::string(at) + " s: " + what);
}

// A round runs without a tap (a first round has no pause button) and ends by itself.
bool RoundPlaying() {
    return GameMgr::HasInstance() && GameMgr::Instance()->IsGamePlaying();
}

}  // namespace

Monkey::Monkey(FrameDriver& frames, Stroke stroke, std::uint32_t seed)
    : frames_(frames), stroke_(std::move(stroke)), random_(seed) {}

std::string Monkey::Play(float seconds) {
    const double end = Time::unscaledTime() + seconds;
    double lastChange = Time::unscaledTime();
    std::string screens = OpenScreens();
    std::uniform_real_distribution<float> pause(kShortestPause, kLongestPause);
    while (frames_.running() && Time::unscaledTime() < end) {
        const double before = Time::unscaledTime();
        frames_.Advance(std::min(pause(random_), static_cast<float>(end - before)));
        // Less than a frame was left.
        if (Time::unscaledTime() >= end || Time::unscaledTime() == before) break;
        if (std::string fault = ListCheck::Faults(); !fault.empty()) return fault;
        const bool touched = Act();
        std::string shown = OpenScreens();
        if (shown != screens) Note("screens " + shown);
        if (touched || shown != screens || RoundPlaying()) lastChange = Time::unscaledTime();
        screens = std::move(shown);
        if (Time::unscaledTime() - lastChange >= kStuckSeconds)
            return "nothing to tap and no screen shown or hidden for " +
                   Script::SecondsText(kStuckSeconds) + "; open: " + screens;
    }
    return {};
}

bool Monkey::Act() {
    const MonkeyAction action = chooser_.Next(RoundPlaying());
    switch (action.kind) {
        case MonkeyAction::Kind::Nothing:
            break;
        case MonkeyAction::Kind::BackKey:
            Note("back key on " + OpenScreens());
            PressBack();
            break;
        case MonkeyAction::Kind::Stroke:
            Note(action.what);
            stroke_(action.path);
            break;
    }
    return action.anythingToTouch;
}

}  // namespace cadence
