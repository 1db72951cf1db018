/*
 * Turns a web address into a cache file path and builds the folder roots such paths start from.
 * GetSavePath joins persistentPath, GetSuffix and GetFileName, and GetLoadPath puts a scheme
 * before its result, so both name the same file and asking for either creates the folder.
 */
#include "content/PathTools.h"

#include <filesystem>

#include "platform/Files.h"

namespace cadence {

std::string PathTools::dataPath() {
    return "jar:file://" + Files::Current().dataDir().string() + "!/assets/";
}

std::string PathTools::StreamPath() {
    return Files::Current().streamingDir().string() + "/Cache";
}

std::string PathTools::persistentPath() {
    return Files::Current().dataDir().string() + "/WebCache";
}

std::string PathTools::GetSuffix(std::string_view url) {
    const auto dot = url.rfind('.');
    const std::string_view tail = dot == std::string_view::npos ? url : url.substr(dot + 1);
    // The order of sufTypes decides when several match: "txt?x=png" gives "png".
    for (std::string_view suffix : sufTypes)
        if (tail.find(suffix) != std::string_view::npos) return std::string(suffix);
    return std::string(tail);
}

std::string PathTools::GetFileName(std::string_view url) {
    const auto last = url.rfind('.');
    if (last == std::string_view::npos || last == 0) return {};
    // A dot at position 0 has already returned, so last - 1 cannot wrap. For "x.y/a/song.mp3" the
    // middle is "y/a/song" and the result "song".
    const auto before = url.rfind('.', last - 1);
    const std::size_t from = before == std::string_view::npos ? 0 : before + 1;
    const std::string_view middle = url.substr(from, last - from);
    const auto slash = middle.rfind('/');
    return std::string(slash == std::string_view::npos ? middle : middle.substr(slash + 1));
}

std::string PathTools::GetSavePath(std::string_view url) {
    const std::string suffix = GetSuffix(url);
    const std::filesystem::path folder = std::filesystem::path(persistentPath()) / suffix;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // "x.y/a/song.mp3?v=2" is saved as "mp3/song.mp3" under the web cache.
    return (folder / (GetFileName(url) + "." + suffix)).string();
}

std::string PathTools::GetLoadPath(std::string_view url) {
    return "file:///" + GetSavePath(url);
}

std::string PathTools::GetAssetOutPath(int target) {
    if (target == 5 || target == 13) return StreamPath() + "/Android/";
    if (target == 9) return StreamPath() + "/IOS/";
    // Other target numbers give an empty string, not a default folder.
    return {};
}

}  // namespace cadence
