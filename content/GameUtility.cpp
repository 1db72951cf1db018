/*
 * Hashes names, lists and copies files, cuts paths, parses colours, formats numbers and changes
 * scene objects. The longest path is SafeCopyPath: it clears the target, lists the source, filters
 * by name, hashes the names and hands each file to SafeCopyFile, which encrypts when given a key.
 * ResourcesManager builds its song and chart paths with the same GetBase64Name, so the naming
 * rules on both sides have to change together. Several file functions only forward to FileUtility.
 */
#include "content/GameUtility.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "content/Encryption.h"
#include "content/FileUtility.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/IndexedFormat.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Reads one channel of one or two hex digits. A single digit is doubled, so "8" becomes "88", 136,
// and gives 136 / 255, about 0.53, while "f" reaches exactly 1. The text must be hex digits, or
// stoi throws.
float Channel(std::string_view hex, std::size_t at, std::size_t digits) {
    std::string pair(hex.substr(at, digits));
    if (digits == 1) pair += pair;
    return float(std::stoi(pair, nullptr, 16)) / 255.0f;
}

}  // namespace

std::string GameUtility::GetBase64Name(std::string_view name) {
    return Crypto::Hex(Crypto::Md5(Crypto::View(name)));
}

std::vector<std::string> GameUtility::GetAllFilesInFolder(std::string_view path) {
    return GetSpecifyFilesInFolder(path, std::nullopt, false);
}

std::vector<std::string> GameUtility::GetSpecifyFilesInFolder(
    std::string_view path, const std::optional<std::vector<std::string>>& extensions,
    bool exclude) {
    std::vector<std::string> files;
    if (path.empty()) return files;
    std::error_code ec;
    // The walk ends at the first error and the files found so far are still returned; a folder
    // that cannot be opened gives an empty list.
    for (auto it = fs::recursive_directory_iterator(path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string file = it->path().string();
        if (extensions) {
            const bool listed = std::find(extensions->begin(), extensions->end(),
                                          GetFileExtension(file)) != extensions->end();
            // With ".mp3" in the list, "a.mp3" is kept when exclude is false and skipped when it
            // is true; "a.ogg" goes the other way.
            if (listed == exclude) continue;
        }
        files.push_back(file);
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string GameUtility::GetFileExtension(std::string_view path) {
    return Lower(fs::path(path).extension().string());
}

std::string GameUtility::FormatToSysFilePath(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

void GameUtility::CheckFileAndCreateDirWhenNeeded(std::string_view file) {
    FileUtility::CheckFileAndCreateDirWhenNeeded(file);
}

void GameUtility::CheckDirAndCreateWhenNeeded(std::string_view folder) {
    std::error_code ec;
    if (!folder.empty() && !fs::exists(folder, ec)) fs::create_directories(folder, ec);
}

void GameUtility::DeleteDirectory(std::string_view folder) {
    FileUtility::DeleteDirectory(folder);
}

bool GameUtility::SafeDeleteDir(std::string_view folder) {
    std::error_code ec;
    // An empty name or a missing folder counts as success, since there is nothing left to delete.
    if (folder.empty() || !fs::exists(folder, ec)) return true;
    fs::remove_all(folder, ec);
    if (ec) {
        Log::Error(
            FormatIndexed("SafeDeleteDir failed! path = {0} with err: {1}", folder, ec.message()));
        return false;
    }
    return true;
}

bool GameUtility::SafeDeleteFile(std::string_view path) {
    return FileUtility::SafeDeleteFile(path);
}

bool GameUtility::SafeCopyFile(std::string_view from, std::string_view to) {
    return SafeCopyFile(from, to, {});
}

bool GameUtility::SafeCopyFile(std::string_view from, std::string_view to,
                               std::string_view encryption) {
    std::error_code ec;
    if (from.empty() || !fs::is_regular_file(from, ec)) return false;
    const auto fail = [&](std::string_view reason) {
        Log::Error(FormatIndexed(
            "SafeCopyFile failed! formFile = {0}, toFile = {1}, with err = {2}", from, to, reason));
        return false;
    };
    CheckFileAndCreateDirWhenNeeded(to);
    // The old target is removed before the source is read, so the two paths must name different
    // files.
    if (!SafeDeleteFile(to)) return fail("cannot replace the target");
    const std::optional<Bytes> bytes = Files::ReadBytes(fs::path(from));
    if (!bytes) return fail("cannot read the source");
    const Bytes written = encryption.empty() ? *bytes : Encryption::Encrypt(*bytes, encryption);
    if (!Files::WriteAtomic(fs::path(to), written)) return fail("cannot write the target");
    return true;
}

void GameUtility::SafeCopyPath(std::string_view source, std::string_view target,
                               const std::optional<std::vector<std::string>>& includes,
                               std::string_view encryption) {
    // Clearing the target first keeps files of an earlier export from staying behind. The source
    // must therefore lie outside the target.
    SafeDeleteDir(target);
    for (const std::string& file : GetAllFilesInFolder(source)) {
        const std::string name = fs::path(file).filename().string();
        if (name.ends_with(".meta") || name.ends_with(".DS_Store")) continue;
        std::string bare = name;
        // The 6 is the length of ".bytes": "song.txt.bytes" is looked up in includes as
        // "song.txt". Only this filter uses the shortened name; the hash below takes the full one.
        if (const auto at = bare.find(".bytes"); at != std::string::npos) bare.erase(at, 6);
        if (includes && std::find(includes->begin(), includes->end(), bare) == includes->end()) {
            Log::Info("Jump File Name " + name);
            continue;
        }
        std::string newName;
        // For .bytes and .txt the whole name is hashed and the result has no extension. Other
        // files hash the stem and keep the extension: "tune.mp3" becomes the hash of "tune" plus
        // ".mp3", the form that ResourcesManager::SongPath builds.
        if (name.ends_with(".bytes") || name.ends_with(".txt")) {
            newName = GetBase64Name(name);
            Log::Info("Copy File " + file + "  " + std::string(target) + "/" + newName);
        } else {
            const fs::path p(name);
            newName = GetBase64Name(p.stem().string()) + p.extension().string();
            Log::Info("file name ... " + name);
        }
        // Files from subfolders all land directly in the target, so of two with the same name the
        // later in sorted order remains. A failed copy does not stop the others.
        SafeCopyFile(file, std::string(target) + "/" + newName, encryption);
    }
}

bool GameUtility::NetAvailable() {
    return Device::InternetReachability() != NetworkReachability::NotReachable;
}

bool GameUtility::IsWifi() {
    return Device::InternetReachability() == NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string GameUtility::GetDataDir() {
    return Files::Current().dataDir().string();
}

std::string GameUtility::AppContentPath() {
    return "file://" + Files::Current().streamingDir().parent_path().string() + "/StreamingAssets/";
}

std::string GameUtility::AddExtension(std::string_view path, std::string_view ext) {
    // An extension already there is replaced, and ext comes without its dot: "a/b.txt" with "json"
    // gives "a/b.json".
    return RemoveExtension(path) + "." + std::string(ext);
}

std::string GameUtility::RemoveExtension(std::string_view path) {
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::string(path);
    return std::string(path.substr(0, dot));
}

glm::vec4 GameUtility::HexToColor(std::string_view hex) {
    static const std::regex pattern("^#?(?:[0-9a-fA-F]{3,4}){1,2}$");
    // Only hex digits after the optional "#" get past this match, which is what keeps stoi in
    // Channel from throwing.
    if (!std::regex_match(hex.begin(), hex.end(), pattern)) return {0, 0, 0, 0};
    const std::size_t s = hex.starts_with('#') ? 1 : 0;
    const std::size_t length = hex.size();
    if (length == s + 8)
        return {Channel(hex, s, 2), Channel(hex, s + 2, 2), Channel(hex, s + 4, 2),
                Channel(hex, s + 6, 2)};
    if (length == s + 6)
        return {Channel(hex, s, 2), Channel(hex, s + 2, 2), Channel(hex, s + 4, 2), 1.0f};
    // Short form, one digit per channel: "#f80c" gives red 1, green 136 / 255, blue 0 and alpha
    // 204 / 255 = 0.8. Without a fourth digit the colour is opaque.
    const float alpha = length == s + 4 ? Channel(hex, s + 3, 1) : 1.0f;
    return {Channel(hex, s, 1), Channel(hex, s + 1, 1), Channel(hex, s + 2, 1), alpha};
}

std::string GameUtility::CommaSeperated(long long value) {
    // Negating as unsigned keeps the smallest long long from overflowing, since its magnitude does
    // not fit the signed type.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    const std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come are a multiple of three. For "1234567"
        // that is at i = 1 (6 left) and i = 4 (3 left); i > 0 prevents a leading comma in
        // "123456".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void GameUtility::SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        SetLayerRecursively(*object.child(i), layer);
}

void GameUtility::SetLayerRecursive(Transform& transform, int layer) {
    SetLayerRecursively(transform.gameObject(), layer);
}

void GameUtility::ResetTransform(Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    // The glm::quat constructor takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace cadence
