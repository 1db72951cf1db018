#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cadence {

// Size and SHA-256 of every file the content build made, by folder of the content
// ("Resources", "StreamingAssets", "server") and path inside it. The build writes it as
// Resources/manifest.json; loads compare what they read against it so that a damaged file is
// refused instead of used.
class ContentManifest {
public:
    static constexpr std::string_view kFileName = "manifest.json";

    struct Entry {
        std::uint64_t size = 0;
        std::string sha256;  // lowercase hex
    };

    // An empty manifest when the file is missing; a malformed one is reported and empty.
    static ContentManifest Load(const std::filesystem::path& file);
    void Add(std::string_view folder, std::string_view path, Entry entry);

    bool empty() const { return entries_.empty(); }
    const Entry* Find(std::string_view folder, std::string_view path) const;
    // Nothing when `bytes` match the entry, else the difference in words.
    static std::optional<std::string> Mismatch(const Entry& entry,
                                               std::span<const std::uint8_t> bytes);
    // Nothing when the file is not listed or matches.
    std::optional<std::string> Check(std::string_view folder, std::string_view path,
                                     std::span<const std::uint8_t> bytes) const;

private:
    std::map<std::string, Entry, std::less<>> entries_;  // folder + "/" + path
};

}  // namespace cadence
