/*
 * Reads the list of expected file sizes and hashes from JSON and compares loaded bytes with it.
 * Load fills one flat map through Add; Check looks an entry up with Find and passes it to
 * Mismatch. Both sides build their keys with the same helper, so folder and path must be spelled
 * as in the manifest.
 */
#include "platform/ContentManifest.h"

#include <nlohmann/json.hpp>

#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace cadence {
namespace {

std::string Key(std::string_view folder, std::string_view path) {
    return std::string(folder) + "/" + std::string(path);
}

}  // namespace

ContentManifest ContentManifest::Load(const std::filesystem::path& file) {
    ContentManifest manifest;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return manifest;
    const std::optional<std::string> text = Files::ReadText(file);
    try {
        // A file that exists but can't be read becomes empty text, which the parser rejects, so it
        // ends in the same handler as malformed JSON.
        const nlohmann::json doc = nlohmann::json::parse(text.value_or(""));
        for (const auto& [folder, files] : doc.items())
            for (const auto& [path, entry] : files.items())
                manifest.Add(
                    folder, path,
                    {entry.at("size").get<std::uint64_t>(), entry.at("sha256").get<std::string>()});
    } catch (const nlohmann::json::exception& e) {
        Log::Error(file.string() + ": not a content manifest: " + e.what());
        // Returns a fresh manifest, dropping entries added before the bad one.
        return {};
    }
    return manifest;
}

void ContentManifest::Add(std::string_view folder, std::string_view path, Entry entry) {
    entries_[Key(folder, path)] = std::move(entry);
}

const ContentManifest::Entry* ContentManifest::Find(std::string_view folder,
                                                    std::string_view path) const {
    const auto it = entries_.find(Key(folder, path));
    // Points into the map: later additions don't move it, but adding the same key overwrites the
    // entry in place.
    return it == entries_.end() ? nullptr : &it->second;
}

std::optional<std::string> ContentManifest::Mismatch(const Entry& entry,
                                                     std::span<const std::uint8_t> bytes) {
    // Comparing sizes first spares hashing a truncated file.
    if (bytes.size() != entry.size)
        return std::to_string(bytes.size()) + " bytes instead of " + std::to_string(entry.size);
    if (Crypto::Hex(Crypto::Sha256(bytes)) != entry.sha256) return "SHA-256 differs";
    return std::nullopt;
}

std::optional<std::string> ContentManifest::Check(std::string_view folder, std::string_view path,
                                                  std::span<const std::uint8_t> bytes) const {
    const Entry* entry = Find(folder, path);
    return entry ? Mismatch(*entry, bytes) : std::nullopt;
}

}  // namespace cadence
