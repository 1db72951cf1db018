#include "content/DowningTask.h"

namespace cadence {

DowningTask::DowningTask(std::shared_ptr<DownInfo> info, std::filesystem::path cacheFile,
                         std::optional<ContentManifest::Entry> expected)
    : downInfo(std::move(info)), cacheFile_(std::move(cacheFile)), expected_(std::move(expected)) {
    SendWebRequest();
}

DowningTask::~DowningTask() {
    Abort();
}

void DowningTask::SendWebRequest() {
    // A download whose whole file was already on disk is read from the cache instead.
    const bool adopted = downInfo->download && expected_ &&
                         DownloadHandlerFileRange::AdoptFinishedTemp(cacheFile_, *expected_);
    www = std::make_shared<HttpRequest>(adopted ? std::filesystem::absolute(cacheFile_).string()
                                                : downInfo->url);
    bytesSeen_ = 0;
    // Without a download, the body (audio, image or text alike) arrives in memory and the
    // caller turns it into what it needs.
    if (downInfo->download && !adopted) {
        handler = std::make_shared<DownloadHandlerFileRange>(cacheFile_, *www, expected_);
        www->SetReceiver(handler);
    }
    www->Send();
}

bool DowningTask::Update(float deltaTime) {
    if (!www) return false;
    // Any new byte restarts the time-out, so a transfer that stalls half-way is retried too
    // (and resumes where it stopped).
    if (www->downloadedBytes() > bytesSeen_) {
        bytesSeen_ = www->downloadedBytes();
        tempDownLoadTimer = downLoadTimer;
        return false;
    }
    if (tempDownLoadTimer <= 0.0f) return false;
    tempDownLoadTimer -= deltaTime;
    if (tempDownLoadTimer >= 0.0f) return false;
    --loopDownCount;
    tempDownLoadTimer = downLoadTimer;
    Abort();
    if (loopDownCount <= 0) return true;
    SendWebRequest();
    return false;
}

void DowningTask::Abort() {
    if (www) www->Abort();
    if (handler) handler->Dispose();
    handler.reset();
}

void DowningTask::CleanTemp() {
    if (handler) handler->CleanTemp();
}

}  // namespace cadence
