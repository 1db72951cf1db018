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

    explicit DowningTask(std::shared_ptr<DownInfo> info);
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
    std::uint64_t bytesSeen_ = 0;
};

}  // namespace cadence
