#include "tests/support/TestSupport.h"

#include <unistd.h>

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

TestEngine::TestEngine(const ResourceFiles& resources)
    : contentDir_(dir_ / "content"), dataDir_(dir_ / "data") {
    for (const auto& [path, text] : resources)
        WriteFile(contentDir_ / "Resources" / path, text);
    std::filesystem::create_directories(contentDir_ / "Resources");
    engine_ = std::make_unique<Engine>(EngineConfig{contentDir_, dataDir_});
}

TestEngine::TestEngine(const std::filesystem::path& contentDir)
    : contentDir_(contentDir),
      dataDir_(dir_ / "data"),
      engine_(std::make_unique<Engine>(EngineConfig{contentDir_, dataDir_})) {}

void TestEngine::Reopen() {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineConfig{contentDir_, dataDir_});
}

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
