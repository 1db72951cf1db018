#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/DownInfo.h"
#include "content/DowningTask.h"
#include "platform/ContentManifest.h"

namespace cadence {

// Fetches files by URL from the cache, the streaming folder or the content server: a queue
// de-duplicated by URL, at most MaxLoadCount transfers at once, one task serviced per frame.
// Downloads from the server go straight to the cache through DownloadHandlerFileRange.
class DownLoadManager {
public:
    static constexpr std::size_t MaxLoadCount = 5;
    // Where the server keeps the game's files, below its base address.
    static constexpr std::string_view kRemoteFolder = "marivel/";

    // Roots, set by the resource manager: the server base + "marivel/{0}", the cache folder
    // and the streaming folder.
    static inline std::string RemoteUrl;
    static inline std::string CacheUrl;
    static inline std::string StreamUrl;
    // The content manifest, whose server entries check finished downloads (none: unchecked).
    static inline const ContentManifest* Manifest = nullptr;

    // RemoteUrl formatted with `path`, every "//" in the path made "/".
    static std::string RemoteUrlOf(std::string_view path);
    static std::string CacheUrlOf(std::string_view path);
    static std::string StreamUrlOf(std::string_view path);
    // What the manifest says the server's file at `path` is.
    static std::optional<ContentManifest::Entry> ExpectedRemote(std::string_view path);

    void LoadCache(const std::string& path, const std::string& tag, DownInfo::OnLoad onLoad);
    void LoadStreamingAssets(const std::string& path, const std::string& tag,
                             DownInfo::OnLoad onLoad);
    void LoadRemote(const std::string& path, const std::string& tag, DownInfo::OnLoad onLoad,
                    DownInfo::OnProgress onProgress, bool download);
    // A second Load of a URL still waiting or running only replaces its callbacks.
    void Load(const std::string& url, const std::string& path, const std::string& tag,
              DownInfo::OnLoad onLoad, DownInfo::OnProgress onProgress, bool download);

    // Once per frame.
    void Update();
    void InitParam() {}

    std::size_t waitingCount() const { return downInfoQueue.size(); }
    std::size_t runningCount() const { return downingTaskList.size(); }

private:
    void Finish(std::size_t at);
    static void Complete(const DowningTask& task);

    std::deque<std::shared_ptr<DownInfo>> downInfoQueue;
    std::vector<std::unique_ptr<DowningTask>> downingTaskList;
    std::unordered_map<std::string, std::shared_ptr<DownInfo>> downInfoDic;
    std::size_t index = 0;
};

}  // namespace cadence
