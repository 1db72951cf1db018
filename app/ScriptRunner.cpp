#include "ScriptRunner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "GameWindow.h"
#include "OffscreenCapture.h"
#include "SceneStart.h"
#include "WidgetFinder.h"
#include "data/DataManager.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "gameplay/level/SceneGame.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/Text.h"
#include "screens/core/UIMgr.h"

namespace cadence {
namespace {

using Kind = Script::Step::Kind;

constexpr std::string_view kGameReady = "UIGameReady";

std::string SecondsText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(seconds));
    return text;
}

bool ScreenOpen(const std::string& name) {
    return UIMgr::HasInstance() && UIMgr::Instance()->GetUI(name);
}

// Stored values match when their texts are equal or, for numbers, their values are.
bool SameValue(const std::string& stored, const std::string& expected) {
    if (stored == expected) return true;
    const auto number = [](const std::string& text, double& value) {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc() && end == text.data() + text.size();
    };
    double a = 0;
    double b = 0;
    return number(stored, a) && number(expected, b) && a == b;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, float dt, int width, int height, GameWindow* window)
    : engine_(engine), dt_(dt), width_(width), height_(height), window_(window) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::StartProfile(Script::Player player) {
    Preferences::Current().DeleteAll();
    DataManager::ResetProcessState();
    if (player == Script::Player::New) return;
    DataManager::IsNoFirstGame();  // stores the day of the first launch
    DataManager::SetIsNewPlayer(false);
    DataManager::SetNewHand(1);
    DataManager::SetOpenSettlementCount(2);
    DataManager::SetIsShowFirstPopReward(true);
    DataManager::SetIsGuideFirstEnterMain(false);
    DataManager::SetIsFirstStoreToMainGuide(false);
    DataManager::SetIsEnterSongList(true);
    DataManager::ResetProcessState();  // this launch is a later one
}

bool ScriptRunner::running() const {
    return !window_ || window_->open();
}

std::string ScriptRunner::Run(const Script::Step& step) {
    switch (step.kind) {
        case Kind::Song:
            return Song(step.songId);
        case Kind::Tap:
            return Tap(step.name);
        case Kind::Wait:
            Advance(step.seconds);
            return {};
        case Kind::WaitScreen:
            if (RunUntil([&] { return ScreenOpen(step.name); }, step.seconds)) return {};
            return step.name + " did not open within " + SecondsText(step.seconds);
        case Kind::ExpectScreen:
            return ScreenOpen(step.name) ? std::string() : step.name + " is not open";
        case Kind::ExpectNoScreen:
            return ScreenOpen(step.name) ? step.name + " is open" : std::string();
        case Kind::ExpectText:
            return ExpectText(step.name, step.value);
        case Kind::ExpectPref:
            return ExpectPref(step.name, step.value);
        case Kind::WaitWidget:
            if (RunUntil([&] { return !WidgetFinder::Active(step.name).empty(); }, step.seconds))
                return {};
            return "no " + step.name + " was shown within " + SecondsText(step.seconds);
        case Kind::ExpectNoWidget:
            return WidgetFinder::Active(step.name).empty() ? std::string()
                                                           : step.name + " is shown";
        case Kind::Coins:
            DataManager::SetCoinCount(std::stof(step.value));
            return {};
        case Kind::Bot:
            bot_ = step.bot ? AutoPlayBot::Attach(engine_, *step.bot) : nullptr;
            return {};
        case Kind::Screenshot:
            return Screenshot(step.name);
    }
    return "unknown command";
}

// In a window, each frame is shown at the pace of the display.
void ScriptRunner::Frame() {
    const auto begin = std::chrono::steady_clock::now();
    engine_.RunFrame(dt_);
    if (window_) window_->Pace(begin);
}

std::uint64_t ScriptRunner::FramesIn(float seconds) const {
    // A hair over a whole number of frames rounds down, so "wait 1" at 1/60 s is 60 frames.
    return static_cast<std::uint64_t>(std::ceil(seconds / dt_ - 1e-3f));
}

void ScriptRunner::Advance(float seconds) {
    for (std::uint64_t i = FramesIn(seconds); i > 0 && running(); --i)
        Frame();
}

bool ScriptRunner::RunUntil(const std::function<bool()>& done, float seconds) {
    for (std::uint64_t i = FramesIn(seconds); i > 0 && running(); --i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

// As the song list plays a song: it becomes the current one and the game scene loads; done
// when the new level's pre-game screen is open.
std::string ScriptRunner::Song(int songId) {
    SongData* song = SongDataManager::Instance().SondIdDic.Get(songId);
    if (!song) return "no song " + std::to_string(songId) + " in the song table";
    if (!RunUntil([] { return SceneStart::outcome() != SceneStart::Outcome::Running; },
                  Script::kDefaultScreenWait))
        return "start-up did not end within " + SecondsText(Script::kDefaultScreenWait);
    const Handle<SceneGame> before = SceneGame::Instance();
    song->ingame_type = "free";
    song->ingame_scenes = "home";
    DataManager::mCurrentSong = song;
    IScene::LoadScene("SceneGame");
    const auto ready = [&] {
        SceneGame* now = SceneGame::Instance();
        return now && now != before.Get() && ScreenOpen(std::string(kGameReady));
    };
    if (RunUntil(ready, Script::kDefaultScreenWait)) return {};
    return "the level of song " + std::to_string(songId) + " did not reach " +
           std::string(kGameReady) + " within " + SecondsText(Script::kDefaultScreenWait);
}

// A press and a release at the widget's centre on two frames, fed to the input as a finger
// would be, so the UI's event system routes them. A finger already down (the bot's) is
// lifted a frame before: with one touch a press needs the screen free.
std::string ScriptRunner::Tap(const std::string& name) {
    std::string why;
    const auto target = WidgetFinder::Tappable(name, why);
    if (!target) return "cannot tap " + name + ": " + why;
    const bool lift = Input::pointerHeld();
    glm::vec2 at = Input::pointerPosition();
    bool held = false;
    // Added now, so it feeds after any bot and the tap wins its frames.
    const StageHookId hook = engine_.AddStageHook(FrameStage::Input, [&](float) {
        Input::SetTouchCount(held ? 1 : 0);
        Input::SetPointer(at, held);
    });
    if (lift) Frame();
    at = target->centre;
    held = true;
    Frame();
    held = false;
    Frame();
    engine_.RemoveStageHook(hook);
    return {};
}

std::string ScriptRunner::ExpectPref(const std::string& key, const std::string& expected) const {
    const auto stored = Preferences::Current().GetText(key);
    if (!stored) return "no value is stored under " + key;
    if (SameValue(*stored, expected)) return {};
    return key + " is " + *stored + ", not " + expected;
}

std::string ScriptRunner::Screenshot(const std::string& file) {
    bool written = false;
    if (window_) {
        const SdlWindow& shown = window_->window();
        written = RenderToPng(window_->renderer(), engine_.world(), shown.drawableWidth(),
                              shown.drawableHeight(), file);
    } else {
        if (!capture_) capture_ = OffscreenCapture::Open(width_, height_);
        if (!capture_) return "no offscreen GL context for the screenshot";
        written = capture_->Write(engine_.world(), file);
    }
    return written ? std::string() : "cannot write " + file;
}

// The label of the first active widget of that name that has one.
std::string ScriptRunner::ExpectText(const std::string& name, const std::string& expected) const {
    const std::vector<WidgetFinder::Found> widgets = WidgetFinder::Active(name);
    if (widgets.empty()) return "no active widget is named " + name;
    for (const WidgetFinder::Found& found : widgets) {
        const Text* label = found.widget->GetComponent<Text>();
        if (!label) continue;
        const std::string shown = Script::OneLine(label->text);
        if (shown == expected) return {};
        return name + " shows \"" + shown + "\", not \"" + expected + "\"";
    }
    return name + " has no text";
}

}  // namespace cadence
