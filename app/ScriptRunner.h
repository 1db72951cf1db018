#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "Script.h"

namespace cadence {

class Engine;
class GameWindow;
class OffscreenCapture;

// Runs the commands of a script against a running game, one frame of `dt` at a time, in a
// window when one is given (shown at the display's pace) or headless.
class ScriptRunner {
public:
    // `window` may be null (headless); `width` x `height` is the screenshots' size then.
    ScriptRunner(Engine& engine, float dt, int width, int height, GameWindow* window);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Clears the preference store and sets it up as the player's: new (nothing stored), or
    // returning, one who has finished two rounds, seen the first two result screens and
    // every first-time guide; a kept profile is left as it is.
    static void StartProfile(Script::Player player);

    // Runs one command; why it failed, empty when it passed.
    std::string Run(const Script::Step& step);
    // False once the player has closed the window the script runs in.
    bool running() const;

private:
    std::string Tap(const std::string& name);
    void Stroke(const std::vector<glm::vec2>& path);
    std::string ExpectText(const std::string& name, const std::string& expected) const;
    std::string ExpectPref(const std::string& key, const std::string& expected) const;
    static void SetPref(const std::string& key, const std::string& value);
    std::string Screenshot(const std::string& file);

    Engine& engine_;
    int width_;
    int height_;
    GameWindow* window_;
    FrameDriver frames_;
    std::shared_ptr<AutoPlayBot> bot_;
    std::unique_ptr<OffscreenCapture> capture_;
};

}  // namespace cadence
