/*
 * Queues content requests and runs a limited number of them at once, driven by repeated calls to
 * Update. The Load functions build a URL for the cache, the streaming folder or the server, and
 * all end in Load, which only queues. Update moves requests from the queue into running tasks and
 * polls them in turn, and Finish takes an ended task out and calls its callbacks. downInfoDic
 * holds a request from Load until Finish, which is how a URL already under way is recognised.
 */
#include "content/DownLoadManager.h"

#include "platform/GameDebug.h"
#include "platform/IndexedFormat.h"
#include "platform/Time.h"

namespace cadence {

std::string DownLoadManager::RemoteUrlOf(std::string_view path) {
    std::string single(path);
    // Only the path is collapsed, before it goes into RemoteUrl, so the "//" after a scheme there
    // is kept. Each pass removes one slash: a///b becomes a//b, then a/b.
    for (auto at = single.find("//"); at != std::string::npos; at = single.find("//"))
        single.erase(at, 1);
    return FormatIndexed(RemoteUrl, single);
}

std::string DownLoadManager::CacheUrlOf(std::string_view path) {
    return "file://" + CacheUrl + "/" + std::string(path);
}

std::string DownLoadManager::StreamUrlOf(std::string_view path) {
    return StreamUrl + "/" + std::string(path);
}

// Gives nothing when no manifest is set or when it does not list the file.
std::optional<ContentManifest::Entry> DownLoadManager::ExpectedRemote(std::string_view path) {
    if (!Manifest) return std::nullopt;
    const ContentManifest::Entry* entry =
        Manifest->Find("server", std::string(kRemoteFolder) + std::string(path));
    return entry ? std::optional(*entry) : std::nullopt;
}

void DownLoadManager::LoadCache(const std::string& path, const std::string& tag,
                                DownInfo::OnLoad onLoad) {
    Load(CacheUrlOf(path), path, tag, std::move(onLoad), nullptr, false);
}

void DownLoadManager::LoadStreamingAssets(const std::string& path, const std::string& tag,
                                          DownInfo::OnLoad onLoad) {
    Load(StreamUrlOf(path), path, tag, std::move(onLoad), nullptr, false);
}

void DownLoadManager::LoadRemote(const std::string& path, const std::string& tag,
                                 DownInfo::OnLoad onLoad, DownInfo::OnProgress onProgress,
                                 bool download) {
    const std::string url = RemoteUrlOf(path);
    GameDebug::Log("remote url: " + url);
    Load(url, path, tag, std::move(onLoad), std::move(onProgress), download);
}

void DownLoadManager::Load(const std::string& url, const std::string& path, const std::string& tag,
                           DownInfo::OnLoad onLoad, DownInfo::OnProgress onProgress,
                           bool download) {
    // A URL already waiting or running is not requested twice. The new callbacks replace the
    // earlier ones, which are then not called, while the first call's path, tag and download flag
    // stay in force.
    if (const auto it = downInfoDic.find(url); it != downInfoDic.end()) {
        it->second->onload = std::move(onLoad);
        it->second->onProgress = std::move(onProgress);
        return;
    }
    auto info = std::make_shared<DownInfo>(url, path, tag, std::move(onLoad), std::move(onProgress),
                                           download);
    // Dictionary and queue share one object, so callbacks replaced later also reach a request that
    // is already running.
    downInfoDic.emplace(url, info);
    downInfoQueue.push_back(std::move(info));
}

void DownLoadManager::Complete(const DowningTask& task) {
    const DownInfo& info = *task.downInfo;
    if (info.onProgress) info.onProgress(task.www->downloadProgress());
    if (info.onload) info.onload(task.www, info.tag);
}

void DownLoadManager::Finish(std::size_t at) {
    // The task leaves both the list and the dictionary before any callback runs, so a callback
    // that loads the same URL again gets a new request.
    const std::unique_ptr<DowningTask> task = std::move(downingTaskList[at]);
    downingTaskList.erase(downingTaskList.begin() + std::ptrdiff_t(at));
    downInfoDic.erase(task->downInfo->url);
    task->downInfo->isDone = true;
    const HttpRequest& www = *task->www;
    // A task that its own Update ended before the request was done also goes this way, so onload
    // has to read the result and not assume success.
    if (www.result() == HttpRequest::Result::Success || !www.isDone()) {
        Complete(*task);
        return;
    }
    GameDebug::Log("download failed: " + task->downInfo->url + " " + www.error());
    // 416: the part on disk is no prefix of the file any more; start from 0 next time.
    if (www.responseCode() == 416) task->CleanTemp();
    task->Abort();
    const DownInfo& info = *task->downInfo;
    if (info.onProgress) info.onProgress(0.0f);
    if (info.onload) info.onload(task->www, info.tag);
}

// Each call starts at most one waiting request and polls at most one task.
void DownLoadManager::Update() {
    if (downingTaskList.size() < MaxLoadCount && !downInfoQueue.empty()) {
        std::shared_ptr<DownInfo> next = std::move(downInfoQueue.front());
        downInfoQueue.pop_front();
        // Copied first, because `next` is moved from in the same call that needs the path.
        const std::string path = next->path;
        downingTaskList.push_back(std::make_unique<DowningTask>(
            std::move(next), std::filesystem::path(CacheUrl) / path, ExpectedRemote(path)));
    }
    // Past the end, a call only rewinds: with two tasks, three calls make a round, polling 0,
    // polling 1 and resetting.
    if (index >= downingTaskList.size()) {
        index = 0;
        return;
    }
    DowningTask& task = *downingTaskList[index];
    if (!task.www->isDone()) {
        const DownInfo& info = *task.downInfo;
        if (info.onProgress) info.onProgress(task.www->downloadProgress());
        if (info.download)
            GameDebug::Log("download " + info.path + " " +
                           FormatArgument(task.www->downloadProgress()));
        // Finish destroys the task, so `task` and `info` must not be used after it.
        if (task.Update(Time::deltaTime())) Finish(index);
    } else {
        Finish(index);
    }
    ++index;
}

}  // namespace cadence
