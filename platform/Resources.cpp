/*
 * Lists the files under the root once, at construction, and answers lookups from that list, so a
 * file added later is not found. Resolve turns a requested path into a file on disk, and the
 * loaders go through it. LoadBytes and LoadText read on the spot; LoadJson and AdoptJson share one
 * cache of parsed documents. LoadAsync only opens the file and queues a request; Tick must then be
 * called repeatedly to read it chunk by chunk and mark it done.
 */
#include "platform/Resources.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Log.h"

namespace cadence {
namespace {
constexpr std::size_t kAsyncChunk = 1 << 20;
}

Resources::Resources(std::filesystem::path root)
    : root_(std::move(root)), manifest_(ContentManifest::Load(root_ / ContentManifest::kFileName)) {
    Index();
}

bool Resources::Intact(const std::filesystem::path& file,
                       std::span<const std::uint8_t> bytes) const {
    // The manifest is asked by path relative to the root, with forward slashes on any platform.
    const std::string relative = std::filesystem::relative(file, root_).generic_string();
    const std::optional<std::string> mismatch = manifest_.Check("Resources", relative, bytes);
    if (mismatch) Log::Error("resource damaged: " + relative + " (" + *mismatch + ")");
    return !mismatch;
}

// A missing root leaves the index empty, so later lookups fail one by one instead of the
// constructor failing.
void Resources::Index() {
    std::error_code ec;
    if (!std::filesystem::is_directory(root_, ec)) {
        Log::Error("resource folder " + root_.string() + " does not exist");
        return;
    }
    // The error_code overloads keep the walk from throwing while it opens or advances; an error
    // ends it and keeps what was indexed so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string relative = std::filesystem::relative(it->path(), root_).generic_string();
        std::filesystem::path stem(relative);
        stem.replace_extension();
        // "Game/Ball.json" and "Game/Ball.png" both go under "Game/Ball", each with its full
        // relative name, so Resolve can tell them apart.
        byStem_[stem.generic_string()].push_back(relative);
    }
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
    if (!Files::IsSafeRelative(path)) return std::nullopt;
    std::filesystem::path stem{std::string(path)};
    const std::string exact = stem.generic_string();
    // Strips whatever follows the last dot of the file name, so "Game/Ball.json" and "Game/Ball"
    // reach the same entry.
    stem.replace_extension();
    auto it = byStem_.find(stem.generic_string());
    if (it == byStem_.end()) return std::nullopt;
    const auto& files = it->second;
    // A full name wins even when other files share the stem.
    if (std::find(files.begin(), files.end(), exact) != files.end()) return root_ / exact;
    // Without an extension the name must be unambiguous.
    if (stem.generic_string() == exact && files.size() == 1) return root_ / files.front();
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) const {
    return Resolve(path).has_value();
}

std::optional<Bytes> Resources::LoadBytes(std::string_view path) const {
    const auto file = Resolve(path);
    std::optional<Bytes> bytes = file ? Files::ReadBytes(*file) : std::nullopt;
    if (!bytes) Log::Error("resource not found: " + std::string(path));
    // Dereferencing file is valid here, because bytes is only set when the path resolved.
    if (bytes && !Intact(*file, *bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const auto file = Resolve(path);
    std::optional<std::string> text = file ? Files::ReadText(*file) : std::nullopt;
    if (!text) Log::Error("resource not found: " + std::string(path));
    if (text && !Intact(*file, Crypto::View(*text))) return std::nullopt;
    return text;
}

// The returned pointer stays good while this object lives: entries are never replaced or erased,
// and each document sits in its own allocation, which a rehash does not move. The key is the path
// as passed, so "a" and "a.json" are parsed and cached separately.
const nlohmann::json* Resources::LoadJson(std::string_view path) {
    const std::string key(path);
    if (auto it = jsonCache_.find(key); it != jsonCache_.end()) return it->second.get();
    // The second try settles names the first cannot. With Main.json and Main.png present, "Main"
    // is ambiguous, but "Main.json" matches exactly. It also finds "a.b" stored as a.b.json, where
    // the first try would look under the stem "a".
    const auto file = Resolve(path) ? Resolve(path) : Resolve(key + ".json");
    if (!file) {
        Log::Error("resource not found: " + key);
        return nullptr;
    }
    const auto text = Files::ReadText(*file);
    if (!text) {
        Log::Error("resource not readable: " + key);
        return nullptr;
    }
    return ParseAndCache(key, *text, *file);
}

const nlohmann::json* Resources::AdoptJson(std::string_view path, const Bytes& bytes) {
    const std::string key(path);
    if (auto it = jsonCache_.find(key); it != jsonCache_.end()) return it->second.get();
    const auto file = Resolve(path) ? Resolve(path) : Resolve(key + ".json");
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The file only names the document in a parse error, so an unresolved path can fall back to a
    // made-up one under the root.
    return ParseAndCache(key, text, file.value_or(root_ / key));
}

const nlohmann::json* Resources::ParseAndCache(const std::string& key, std::string_view text,
                                               const std::filesystem::path& file) {
    std::unique_ptr<nlohmann::json> doc;
    try {
        doc = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error(std::filesystem::relative(file, root_).generic_string() +
                   ": invalid JSON: " + e.what());
        // Nothing is cached on failure, so the next call for this key parses again.
        return nullptr;
    }
    // Taken before the move, which leaves doc null.
    const nlohmann::json* raw = doc.get();
    jsonCache_.emplace(key, std::move(doc));
    return raw;
}

// A path that does not resolve still yields a request: its stream stays closed, and the next Tick
// logs the error and completes it without bytes.
std::shared_ptr<const ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>();
    request->path_ = std::string(path);
    if (const auto file = Resolve(path)) {
        request->file_ = *file;
        request->in_.open(*file, std::ios::binary);
        std::error_code ec;
        request->size_ = std::filesystem::file_size(*file, ec);
    }
    request->bytes_ = Bytes{};
    request->bytes_->reserve(request->size_);
    pending_.push_back(request);
    return request;
}

void Resources::Tick() {
    for (auto& request : pending_) {
        if (!request->in_.is_open()) {
            Log::Error("resource not found: " + request->path_);
            // Clearing the optional tells a missing resource from an empty file, which completes
            // with zero bytes.
            request->bytes_.reset();
            request->done_ = true;
            continue;
        }
        Bytes& data = *request->bytes_;
        const std::size_t before = data.size();
        // Grows by a full chunk, then trims to what the read delivered. A 2.5 MiB file holds 1, 2
        // and 2.5 MiB after successive ticks, with progress 0.4, 0.8 and 1.
        data.resize(before + kAsyncChunk);
        request->in_.read(reinterpret_cast<char*>(data.data() + before), kAsyncChunk);
        data.resize(before + static_cast<std::size_t>(request->in_.gcount()));
        // The size test completes a file that ends exactly on a chunk boundary, where the read
        // fills the chunk without reaching eof. A 1 MiB file is therefore done after one Tick.
        if (request->in_.eof() || data.size() >= request->size_) {
            if (request->in_.bad()) {
                Log::Error("resource not readable: " + request->path_);
                request->bytes_.reset();
            } else if (!Intact(request->file_, data)) {
                request->bytes_.reset();
            }
            request->done_ = true;
            request->progress_ = 1.0f;
            request->in_.close();
        } else {
            request->progress_ =
                float(data.size()) / float(std::max<std::uint64_t>(1, request->size_));
        }
    }
    // Removal waits until the loop is over, so the walk never runs over a shrinking vector.
    // Callers keep finished requests alive through their own shared_ptr.
    std::erase_if(pending_, [](const auto& r) { return r->done_; });
}

}  // namespace cadence
