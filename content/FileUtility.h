#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Crypto.h"

namespace cadence {

// Files in the writable data folder and the read-only streaming folder (both from the
// current Files facility). The Safe functions never throw: they log and return false.
class FileUtility {
public:
    static constexpr std::string_view AssetsFolderName = "Assets";

    // Writable data folder + "/" + relative.
    static std::string GetWritablePath(std::string_view relative);
    // Writable data folder + "/".
    static std::string GetPersistentPath();
    // The folder joined with `asset`, or the folder itself when `asset` is empty.
    static std::string GetPersistentDataPath(std::string_view asset);
    static std::string GetStreamingAssetsFilePath(std::string_view asset);

    // None for an empty path or a missing file. A relative path is taken under the writable
    // data folder unless `isAbsolutePath`.
    static std::optional<Bytes> LoadFile(std::string_view path, bool isAbsolutePath);
    static void DeleteFile(std::string_view path, bool isAbsolutePath);

    // Creates the folder of `filePath` (with its parents) when missing.
    static void CheckFileAndCreateDirWhenNeeded(std::string_view filePath);
    static bool SafeWriteAllBytes(std::string_view file, std::span<const std::uint8_t> bytes);
    static bool SafeWriteAllText(std::string_view file, std::string_view text);
    // Files first, then subfolders, then the folder itself.
    static void DeleteDirectory(std::string_view dir);
    static bool SafeDeleteFile(std::string_view path);
    // Moves `source` over `dest`. True also when `source` does not exist (nothing changes).
    static bool SafeRenameFile(std::string_view source, std::string_view dest);

    // Makes a file writable by its owner, as clearing a read-only attribute does.
    static void ClearReadOnly(const std::filesystem::path& file, std::error_code& ec);

private:
    static std::filesystem::path Resolve(std::string_view path, bool isAbsolutePath);
};

}  // namespace cadence
