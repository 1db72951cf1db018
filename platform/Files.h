#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Crypto.h"
#include "platform/CurrentInstance.h"

namespace cadence {

// The two folders the game may touch outside its resources: the writable data folder
// (profile, download cache, log) and the read-only streaming folder shipped with the game.
class Files : public CurrentInstance<Files> {
public:
    Files(std::filesystem::path dataDir, std::filesystem::path streamingDir);

    // $XDG_DATA_HOME/cadence, else ~/.local/share/cadence, else ./cadence-data.
    static std::filesystem::path DefaultDataDir();

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& streamingDir() const { return streamingDir_; }

    static std::optional<Bytes> ReadBytes(const std::filesystem::path& file);
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    // Writes a sibling temporary file, flushes it to disk and renames it over `file`, so a
    // crash leaves either the old or the new content. Creates parent folders.
    static bool WriteAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> data);

    // True when `relative` stays inside its base folder: no absolute path, no "..".
    static bool IsSafeRelative(std::string_view relative);

private:
    std::filesystem::path dataDir_;
    std::filesystem::path streamingDir_;
};

}  // namespace cadence
