#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ContentManifest.h"
#include "platform/Crypto.h"
#include "platform/CurrentInstance.h"

namespace cadence {

// A read of a resource that completes on a later frame.
class ResourceRequest {
public:
    const std::string& path() const { return path_; }
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // The bytes once done; empty when the resource was missing or unreadable.
    const std::optional<Bytes>& bytes() const { return bytes_; }

private:
    friend class Resources;
    std::string path_;
    std::filesystem::path file_;
    std::ifstream in_;
    std::uint64_t size_ = 0;
    std::optional<Bytes> bytes_;
    float progress_ = 0.0f;
    bool done_ = false;
};

// The game's resource store: files under the content's Resources/ folder, addressed by
// relative path with or without their extension ("Tables/ab12...", "Game/Actor/Ball01").
// Files listed in the content manifest are checked as they are read: a damaged one loads as
// missing, with an error naming it.
class Resources : public CurrentInstance<Resources> {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    const ContentManifest& manifest() const { return manifest_; }
    bool Exists(std::string_view path) const;

    // Missing paths give std::nullopt and an error naming the path.
    std::optional<Bytes> LoadBytes(std::string_view path) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    // A parsed JSON document (templates, scenes, layouts), cached after the first load.
    // Null when missing or not valid JSON (the error names the file and the parser's reason).
    const nlohmann::json* LoadJson(std::string_view path);
    // Parses bytes already read for `path` (by LoadAsync) and caches them as LoadJson would.
    const nlohmann::json* AdoptJson(std::string_view path, const Bytes& bytes);

    // Starts reading a resource over the next frames (a chunk per frame), so large assets
    // do not stall a frame. Completes no earlier than the next Tick.
    std::shared_ptr<const ResourceRequest> LoadAsync(std::string_view path);
    void Tick();

    // Files found for `path`: the exact file, else the single file named path + ".ext".
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

private:
    void Index();
    // False (with the error logged) when the manifest lists `file` with other bytes.
    bool Intact(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) const;
    const nlohmann::json* ParseAndCache(const std::string& key, std::string_view text,
                                        const std::filesystem::path& file);

    std::filesystem::path root_;
    ContentManifest manifest_;
    // Relative path without extension -> files with that stem (usually one).
    std::unordered_map<std::string, std::vector<std::string>> byStem_;
    std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> jsonCache_;
    std::vector<std::shared_ptr<ResourceRequest>> pending_;
};

}  // namespace cadence
