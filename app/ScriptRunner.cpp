#include "ScriptRunner.h"

#include <charconv>
#include <optional>
#include <vector>

#include "GameWindow.h"
#include "Monkey.h"
#include "OffscreenCapture.h"
#include "PlaySong.h"
#include "WidgetFinder.h"
#include "data/DailyReward.h"
#include "data/DataManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/Text.h"
#include "screens/core/UIMgr.h"

namespace cadence {
namespace {

using Kind = Script::Step::Kind;

bool ScreenOpen(const std::string& name) {
    return UIMgr::HasInstance() && UIMgr::Instance()->GetUI(name);
}

// The whole text as a number of type T, else none.
template <class T>
std::optional<T> Number(const std::string& text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Stored values match when their texts are equal or, for numbers, their values are.
bool SameValue(const std::string& stored, const std::string& expected) {
    if (stored == expected) return true;
    const auto a = Number<double>(stored);
    const auto b = Number<double>(expected);
    return a && b && *a == *b;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, float dt, int width, int height, GameWindow* window)
    : engine_(engine),
      width_(width),
      height_(height),
      window_(window),
      frames_(engine, dt, window) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::StartProfile(Script::Player player) {
    if (player == Script::Player::Kept) return;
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
    // Offered today's reward already, so the song list opens uncovered.
    DailyReward::MarkOpened(DailyReward::Today());
    DataManager::ResetProcessState();  // this launch is a later one
}

bool ScriptRunner::running() const {
    return frames_.running();
}

std::string ScriptRunner::Run(const Script::Step& step) {
    switch (step.kind) {
        case Kind::Song:
            return PlaySong(step.songId, frames_, Script::kDefaultScreenWait);
        case Kind::Tap:
            return Tap(step.name);
        case Kind::Wait:
            frames_.Advance(step.seconds);
            return {};
        case Kind::WaitScreen:
            if (frames_.RunUntil([&] { return ScreenOpen(step.name); }, step.seconds)) return {};
            return step.name + " did not open within " + Script::SecondsText(step.seconds);
        case Kind::ExpectScreen:
            return ScreenOpen(step.name) ? std::string() : step.name + " is not open";
        case Kind::ExpectNoScreen:
            return ScreenOpen(step.name) ? step.name + " is open" : std::string();
        case Kind::ExpectText:
            return ExpectText(step.name, step.value);
        case Kind::ExpectPref:
            return ExpectPref(step.name, step.value);
        case Kind::WaitWidget:
            if (frames_.RunUntil([&] { return !WidgetFinder::Active(step.name).empty(); },
                                 step.seconds))
                return {};
            return "no " + step.name + " was shown within " + Script::SecondsText(step.seconds);
        case Kind::ExpectNoWidget:
            return WidgetFinder::Active(step.name).empty() ? std::string()
                                                           : step.name + " is shown";
        case Kind::SetPref:
            SetPref(step.name, step.value);
            return {};
        case Kind::Bot:
            bot_ = step.bot ? AutoPlayBot::Attach(engine_, *step.bot) : nullptr;
            return {};
        case Kind::Screenshot:
            return Screenshot(step.name);
        case Kind::Monkey:
            return Monkey(
                       frames_, [this](const std::vector<glm::vec2>& path) { Stroke(path); },
                       step.seed)
                .Play(step.seconds);
    }
    return "unknown command";
}

std::string ScriptRunner::Tap(const std::string& name) {
    std::string why;
    const auto target = WidgetFinder::Tappable(name, why);
    if (!target) return "cannot tap " + name + ": " + why;
    Stroke({target->centre});
    return {};
}

// A press at the path's first screen point, a frame held at each point and the release at the
// last on the frame after, fed to the input as a finger would be, so the UI's event system
// routes them (a tap is a path of one point). A finger already down (the bot's) is lifted a
// frame before: with one touch a press needs the screen free.
void ScriptRunner::Stroke(const std::vector<glm::vec2>& path) {
    if (path.empty()) return;
    const bool lift = Input::pointerHeld();
    glm::vec2 at = Input::pointerPosition();
    bool held = false;
    // Added now, so it feeds after any bot and the stroke wins its frames.
    const StageHookId hook = engine_.AddStageHook(FrameStage::Input, [&](float) {
        Input::SetTouchCount(held ? 1 : 0);
        Input::SetPointer(at, held);
    });
    if (lift) frames_.Frame();
    held = true;
    for (const glm::vec2 point : path) {
        at = point;
        frames_.Frame();
    }
    held = false;
    frames_.Frame();
    engine_.RemoveStageHook(hook);
}

std::string ScriptRunner::ExpectPref(const std::string& key, const std::string& expected) const {
    const auto stored = Preferences::Current().GetText(key);
    if (!stored) return "no value is stored under " + key;
    if (SameValue(*stored, expected)) return {};
    return key + " is " + *stored + ", not " + expected;
}

// The store keeps one type a key and the game reads each key as its own type, so the text
// says which: a whole number is an integer, a number with a '.' a float, the rest text.
void ScriptRunner::SetPref(const std::string& key, const std::string& value) {
    Preferences& store = Preferences::Current();
    if (const auto whole = Number<int>(value)) {
        store.SetInt(key, *whole);
    } else if (const auto real = Number<float>(value);
               real && value.find('.') != std::string::npos) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, value);
    }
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
