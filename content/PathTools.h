#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cadence {

// Maps a web address to a file of the web cache in the data folder, by suffix and name.
class PathTools {
public:
    static constexpr std::array<std::string_view, 7> sufTypes = {"png", "jpg", "apk", "mp3",
                                                                 "ogg", "txt", "json"};
    static constexpr std::string_view platName = "Android";

    static std::string dataPath();
    // Streaming folder + "/Cache".
    static std::string StreamPath();
    // Writable data folder + "/WebCache".
    static std::string persistentPath();

    // The first known suffix inside the text after the last "." ("mp3" for ".mp3?v=2"),
    // else that text.
    static std::string GetSuffix(std::string_view url);
    // The part after the last "/" of the text between the last two dots.
    static std::string GetFileName(std::string_view url);
    // persistentPath/<suffix>/<name>.<suffix>, creating the folder.
    static std::string GetSavePath(std::string_view url);
    static std::string GetLoadPath(std::string_view url);
    // The output folder of the asset export for a build target number.
    static std::string GetAssetOutPath(int target);
};

}  // namespace cadence
