#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cadence {

class GameObject;
class Transform;

// File, name and colour helpers of the game and its content pipeline.
class GameUtility {
public:
    static constexpr std::string_view AssetsFolderName = "Assets";

    // The name under which tables, charts and audio files are stored: the lowercase hex MD5
    // of the UTF-8 bytes of `name`, 32 characters.
    static std::string GetBase64Name(std::string_view name);

    static std::vector<std::string> GetAllFilesInFolder(std::string_view path);
    // Every file below `path`; with `extensions` ("." + lowercase, as GetFileExtension gives)
    // only those whose extension is listed, or with `exclude` only those whose is not.
    static std::vector<std::string> GetSpecifyFilesInFolder(
        std::string_view path, const std::optional<std::vector<std::string>>& extensions,
        bool exclude);
    // ".mp3" for "a/B.MP3"; empty without an extension.
    static std::string GetFileExtension(std::string_view path);
    static std::string FormatToSysFilePath(std::string_view path);

    static void CheckFileAndCreateDirWhenNeeded(std::string_view file);
    static void CheckDirAndCreateWhenNeeded(std::string_view folder);
    static void DeleteDirectory(std::string_view folder);
    static bool SafeDeleteDir(std::string_view folder);
    static bool SafeDeleteFile(std::string_view path);
    static bool SafeCopyFile(std::string_view from, std::string_view to);
    // The copy is encrypted with the table cipher under `encryption` when that is not empty.
    static bool SafeCopyFile(std::string_view from, std::string_view to,
                             std::string_view encryption);
    // Exports `source` into a fresh `target`: every file (but .meta and .DS_Store) under its
    // hashed name, only those named in `includes` when given, encrypted when asked.
    static void SafeCopyPath(std::string_view source, std::string_view target,
                             const std::optional<std::vector<std::string>>& includes,
                             std::string_view encryption);

    // Whether the device reports any route to the internet; IsWifi: one through a local-area
    // network (wired or Wi-Fi) rather than carrier data.
    static bool NetAvailable();
    static bool IsWifi();

    static std::string GetDataDir();
    static std::string AppContentPath();
    static std::string AddExtension(std::string_view path, std::string_view ext);
    // Cut at the last "." unless that dot is the first character.
    static std::string RemoveExtension(std::string_view path);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (the "#" optional) to channels 0..1; anything
    // else is transparent black.
    static glm::vec4 HexToColor(std::string_view hex);
    // 1234567 -> "1,234,567".
    static std::string CommaSeperated(long long value);

    static void SetLayerRecursively(GameObject& object, int layer);
    static void SetLayerRecursive(Transform& transform, int layer);
    static void ResetTransform(Transform& transform);
};

}  // namespace cadence
