#include "tests/support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

namespace cadence::test {

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("cadence-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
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
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TestEngine::TestEngine(const ResourceFiles& resources) : dataDir_(dir_ / "data") {
    for (const auto& [path, text] : resources)
        WriteFile(dir_ / "content" / "Resources" / path, text);
    std::filesystem::create_directories(dir_ / "content" / "Resources");
    engine_ = std::make_unique<Engine>(EngineConfig{dir_ / "content", dataDir_});
}

TestEngine::TestEngine(const std::filesystem::path& contentDir)
    : dataDir_(dir_ / "data"),
      engine_(std::make_unique<Engine>(EngineConfig{contentDir, dataDir_})) {}

void TestEngine::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        engine_->RunFrame(dt);
}

LogCapture::LogCapture() {
    Log::SetObserver([this](Log::Level level, std::string_view message) {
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

}  // namespace cadence::test
