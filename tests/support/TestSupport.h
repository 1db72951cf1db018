#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace cadence::test {

// The build's packed content (CADENCE_CONTENT_DIR, which ctest sets), else "content" in the
// folder the test runs in.
std::filesystem::path PackedContent();

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& file, const std::string& text);

// A mono 16-bit WAV file of a sine at half of full scale.
std::vector<std::uint8_t> SineWav(int rate, double hz, double seconds);

// A shell command's exit status (-1 when it did not exit) and its stdout and stderr together.
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult RunCommand(const std::string& command);

// An engine over a temporary content folder holding the given resources
// (relative path under Resources/ -> file text) and a temporary data folder.
class TestEngine {
public:
    using ResourceFiles = std::vector<std::pair<std::string, std::string>>;
    explicit TestEngine(const ResourceFiles& resources = {});
    // An engine over an existing content folder (the packed build content), read as it is.
    explicit TestEngine(const std::filesystem::path& contentDir);
    Engine& operator*() { return *engine_; }
    Engine* operator->() { return engine_.get(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Runs n frames of dt seconds each.
    void Frames(int n, float dt = 1.0f / 60.0f);
    // Closes the engine and opens a new one on the same folders (the next launch).
    void Reopen();

private:
    TempDir dir_;
    std::filesystem::path contentDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine> engine_;
};

// Collects what the platform log receives while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& all() const { return all_; }
    bool Contains(const std::string& fragment) const;

private:
    std::vector<std::string> errors_;
    std::vector<std::string> all_;
};

}  // namespace cadence::test
