/*
 * Gives tests scratch folders, shell commands, a private engine, captured log lines and generated
 * sound. TestEngine builds on TempDir and WriteFile: it lays out the folders first and opens the
 * engine on them last. TempDir and LogCapture undo their effect when destroyed, so their lifetime
 * sets how long a folder or an observer lasts.
 */
#include "tests/support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

namespace cadence::test {

std::filesystem::path PackedContent() {
    const char* dir = std::getenv("CADENCE_CONTENT_DIR");
    return dir != nullptr ? dir : "content";
}

TempDir::TempDir() {
    // The process id and a random number keep apart tests running at once and several folders
    // within one test.
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("cadence-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The overload with an error code reports failure without throwing, which matters because an
    // exception leaving a destructor ends the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    // Reads to the end before pclose, since a command with much output would block on a full pipe.
    // Appending by length keeps zero bytes.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    // An exit code of 3 gives 3; a command ended by a signal gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TestEngine::TestEngine(const ResourceFiles& resources)
    : contentDir_(dir_ / "content"), dataDir_(dir_ / "data") {
    for (const auto& [path, text] : resources)
        WriteFile(contentDir_ / "Resources" / path, text);
    // Makes the folder exist even when no resources were given.
    std::filesystem::create_directories(contentDir_ / "Resources");
    engine_ = std::make_unique<Engine>(EngineConfig{contentDir_, dataDir_});
}

TestEngine::TestEngine(const std::filesystem::path& contentDir)
    : contentDir_(contentDir),
      dataDir_(dir_ / "data"),
      engine_(std::make_unique<Engine>(EngineConfig{contentDir_, dataDir_})) {}

void TestEngine::Reopen() {
    // The old engine must be gone before the new one opens the same folders; plain assignment
    // would build the new one first.
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{contentDir_, dataDir_});
}

void TestEngine::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        engine_->RunFrame(dt);
}

LogCapture::LogCapture() {
    // The observer holds `this`, so the capture must stay where it is until its destructor clears
    // the observer.
    Log::SetObserver([this](Log::Level level, std::string_view message) {
        // Copies the text, because a string_view does not own what it points to.
        all_.emplace_back(message);
        if (level == Log::Level::Error) errors_.emplace_back(message);
    });
}

LogCapture::~LogCapture() {
    Log::SetObserver({});
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& line : all_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

std::vector<std::uint8_t> SineWav(int rate, double hz, double seconds) {
    const auto frames = static_cast<std::uint32_t>(rate * seconds);
    std::vector<std::uint8_t> bytes;
    // Writes the low byte first, as WAV requires: put(44100, 4) appends 44 AC 00 00 in hex.
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto tag = [&bytes](std::string_view name) {
        for (const char c : name)
            bytes.push_back(static_cast<std::uint8_t>(c));
    };
    tag("RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then two per frame.
    put(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double x = 0.5 * std::sin(2 * std::numbers::pi * hz * i / rate);
        // The peak is 0.5 * 32767, cut to 16383; the cast to unsigned keeps the bit pattern of
        // negative samples.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(x * 32767)), 2);
    }
    return bytes;
}

}  // namespace cadence::test
