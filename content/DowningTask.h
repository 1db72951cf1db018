#pragma once

#include <memory>
#include <string_view>

#include "content/DownInfo.h"
#include "content/DownloadHandlerFileRange.h"
#include "platform/Http.h"

namespace cadence {

// One running request of the download manager, with its stall time-out: a request that
// receives nothing for `downLoadTimer` seconds of serviced game time is sent again, and given
// up after `counterNum` attempts.
class DowningTask {
public:
    // Settings; tests shorten the time-out.
    static inline float downLoadTimer = 5.0f;
    static inline int counterNum = 3;

    // `cacheFile` receives a download; `expected` (from the manifest) checks it.
    DowningTask(std::shared_ptr<DownInfo> info, std::filesystem::path cacheFile,
                std::optional<ContentManifest::Entry> expected);
    ~DowningTask();

    void SendWebRequest();
    // True when the request is given up.
    bool Update(float deltaTime);
    void Abort();
    // Deletes the partial download of a ranged request.
    void CleanTemp();

    std::shared_ptr<HttpRequest> www;
    std::shared_ptr<DownInfo> downInfo;
    std::shared_ptr<DownloadHandlerFileRange> handler;
    float tempDownLoadTimer = downLoadTimer;
    int loopDownCount = counterNum;

private:
    std::filesystem::path cacheFile_;
    std::optional<ContentManifest::Entry> expected_;
    std::uint64_t bytesSeen_ = 0;
};

}  // namespace cadence
