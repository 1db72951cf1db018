#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace cadence::test {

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
