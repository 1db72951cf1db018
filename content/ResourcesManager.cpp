/*
 * Loads songs, charts, sound effects and web texts, and keeps songs and charts in memory. A song
 * runs through a chain of callbacks: LoadAudio starts TryCache, which falls back to TryStreaming
 * and then TryServer, and the step that ends the chain calls Finish. The map waiting_ ties them
 * together: it holds the caller's callbacks by song name, and an entry there means that a chain is
 * running. Charts take another path, a routine that reads the packaged resource and decrypts it
 * before storing the text.
 */
#include "content/ResourcesManager.h"

#include <cadence/BuildSettings.h>

#include "content/Encryption.h"
#include "content/FileUtility.h"
#include "content/GameUtility.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/GameDebug.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/RoutineRunner.h"

namespace cadence {
namespace {

// A null request and one still running both count as not succeeded; the result is read only once
// the request is done.
bool Succeeded(const std::shared_ptr<HttpRequest>& request) {
    return request && request->isDone() && request->result() == HttpRequest::Result::Success;
}

}  // namespace

std::string& ResourcesManager::ContentServer() {
    // Set from the build on the first call and returned by reference, so it can be replaced. The
    // constructor copies it into RemoteUrl, so a later change does not reach that address.
    static std::string server = build_settings::kContentServer.Text();
    return server;
}

std::string ResourcesManager::SongPath(std::string_view audioName) {
    // The name must match what GameUtility::SafeCopyPath writes for an .mp3, the hash of the stem
    // plus the extension, so audioName comes without ".mp3".
    return "resources/Songs/" + GameUtility::GetBase64Name(audioName) + ".mp3";
}

ResourcesManager::ResourcesManager() : downLoadManager_(std::make_unique<DownLoadManager>()) {
    const Files& files = Files::Current();
    DownLoadManager::RemoteUrl =
        ContentServer() + std::string(DownLoadManager::kRemoteFolder) + "{0}";
    DownLoadManager::CacheUrl = (files.dataDir() / "Cache").string();
    DownLoadManager::StreamUrl = files.streamingDir().string();
    // Only a pointer is kept, so the manifest must outlive the checks made in ClipOf. These fields
    // are static: constructing another manager sets them again for all.
    DownLoadManager::Manifest = &Resources::Current().manifest();
}

void ResourcesManager::Update(float /*dt*/) {
    downLoadManager_->Update();
}

ResourcesManager::Audio ResourcesManager::GetAudio(std::string_view audioName) const {
    // Looks in memory only and starts no load; null means that no clip is held under this name.
    const auto it = MusicDic.find(audioName);
    return it == MusicDic.end() ? nullptr : it->second;
}

void ResourcesManager::LoadAudio(const std::string& audioName, Progress progress,
                                 AudioDone overAction, bool isReLoad) {
    const std::string path = SongPath(audioName);
    // Dropping the stored clip makes the lookup below miss, so a reload goes through the whole
    // chain again.
    if (isReLoad) MusicDic.erase(audioName);
    if (const auto it = MusicDic.find(audioName); it != MusicDic.end()) {
        if (overAction) overAction(it->second, audioName);
        return;
    }
    // This has to be read before the next line, which creates the entry. A call made while the
    // song is loading joins the running chain, and its callbacks take the place of the earlier
    // ones.
    const bool inFlight = waiting_.contains(audioName);
    waiting_[audioName] = {std::move(progress), std::move(overAction)};
    if (!inFlight) TryCache(audioName, path);
}

ResourcesManager::Audio ResourcesManager::ClipOf(const HttpRequest& request,
                                                 const std::string& audioName,
                                                 const std::string& path, Source source) const {
    // Null tells the calling step to go on to the next place, or to give up if it is the last.
    if (request.result() != HttpRequest::Result::Success || request.data().empty()) return nullptr;
    const std::string folder = source == Source::Cache ? "server" : "StreamingAssets";
    // The manifest lists the two sources differently: a cached file under "server" with the remote
    // folder before its path, a streaming file under "StreamingAssets" with the path alone.
    const std::string listed =
        source == Source::Cache ? std::string(DownLoadManager::kRemoteFolder) + path : path;
    // Check returns the reason for a mismatch, so an empty result means that the file is accepted.
    // Without a manifest the data is taken unchecked.
    if (const auto mismatch = DownLoadManager::Manifest
                                  ? DownLoadManager::Manifest->Check(folder, listed, request.data())
                                  : std::nullopt) {
        Log::Error("damaged audio " + audioName + " (" + *mismatch + ") in " + request.url());
        // A damaged cached copy is dropped so that the server's file replaces it.
        if (source == Source::Cache)
            FileUtility::SafeDeleteFile(
                (std::filesystem::path(DownLoadManager::CacheUrl) / path).string());
        return nullptr;
    }
    return std::make_shared<const AudioFile>(AudioFile{audioName, request.data()});
}

void ResourcesManager::TryCache(const std::string& audioName, const std::string& path) {
    // The answer may come after this manager is gone. The callback therefore keeps a handle and
    // does nothing when that gives null; the other steps of the chain do the same.
    const Handle<ResourcesManager> self(this);
    downLoadManager_->LoadCache(
        path, audioName, [self, path](const auto& request, const std::string& name) {
            ResourcesManager* manager = self.Get();
            if (!manager) return;
            if (Audio clip = manager->ClipOf(*request, name, path, Source::Cache))
                manager->Finish(name, std::move(clip));
            else
                manager->TryStreaming(name, path);
        });
}

void ResourcesManager::TryStreaming(const std::string& audioName, const std::string& path) {
    const Handle<ResourcesManager> self(this);
    downLoadManager_->LoadStreamingAssets(
        path, audioName, [self, path](const auto& request, const std::string& name) {
            ResourcesManager* manager = self.Get();
            if (!manager) return;
            if (Audio clip = manager->ClipOf(*request, name, path, Source::Streaming))
                manager->Finish(name, std::move(clip));
            else
                manager->TryServer(name, path);
        });
}

void ResourcesManager::TryServer(const std::string& audioName, const std::string& path) {
    const Handle<ResourcesManager> self(this);
    const auto progress = [self, audioName](float value) {
        ResourcesManager* manager = self.Get();
        if (!manager) return;
        // The callback is looked up at each report and not captured, so a caller that joined
        // during the download gets the progress.
        const auto it = manager->waiting_.find(audioName);
        if (it != manager->waiting_.end() && it->second.first) it->second.first(value);
    };
    const auto loaded = [self, path](const std::shared_ptr<HttpRequest>& request,
                                     const std::string& name) {
        ResourcesManager* manager = self.Get();
        if (!manager) return;
        if (!Succeeded(request)) {
            manager->Finish(name, nullptr);
            return;
        }
        // Read the file back from the cache, the way a later launch finds it.
        manager->downLoadManager_->LoadCache(
            path, name, [self, path](const auto& cached, const std::string& tag) {
                ResourcesManager* owner = self.Get();
                if (!owner) return;
                // The fresh copy is checked against the manifest too. If it is rejected, the chain
                // ends with null and does not download again, so a bad file on the server cannot
                // cause a loop.
                Audio clip = owner->ClipOf(*cached, tag, path, Source::Cache);
                if (!clip) Log::Error("not music key" + tag);
                owner->Finish(tag, std::move(clip));
            });
    };
    downLoadManager_->LoadRemote(path, audioName, loaded, progress, true);
}

void ResourcesManager::Finish(const std::string& audioName, Audio clip) {
    // A song found nowhere is not remembered: a later load tries again (the network may be
    // back).
    if (!clip) {
        Log::Error(" get music error:" + gameObject().name());
    } else {
        if (MusicDic.contains(audioName)) Log::Error("MusicDic have key: " + audioName);
        MusicDic[audioName] = clip;
    }
    const auto it = waiting_.find(audioName);
    if (it == waiting_.end()) return;
    // The callback is moved out and the entry erased before the call, because the callback may ask
    // for the same song again. With the entry still there, LoadAudio would take the chain for
    // running and start nothing.
    const AudioDone done = std::move(it->second.second);
    waiting_.erase(it);
    if (done) done(clip, audioName);
}

std::optional<std::string> ResourcesManager::GetNote(std::string_view path) const {
    // Charts are stored under the hash of their path, the same key that LoadNote uses.
    const auto it = NoteDic.find(GameUtility::GetBase64Name(path));
    if (it == NoteDic.end()) return std::nullopt;
    return it->second;
}

void ResourcesManager::LoadNote(const std::string& path, Progress progress, NoteDone overAction) {
    const std::string key = GameUtility::GetBase64Name(path);
    if (const auto it = NoteDic.find(key); it != NoteDic.end()) {
        if (overAction) overAction(it->second);
        return;
    }
    RoutineRunner::Current().Start(LoadNoteRoutine(key, std::move(progress), std::move(overAction)),
                                   this);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's strings could dangle after the first suspension.
Routine ResourcesManager::LoadNoteRoutine(std::string key, Progress progress, NoteDone overAction) {
    const std::shared_ptr<const ResourceRequest> request =
        Resources::Current().LoadAsync("Notes/" + key);
    // Progress is reported once per frame while waiting, so a request that is done at once reports
    // none, and there is no final report at completion.
    while (!request->isDone()) {
        if (progress) progress(request->progress());
        co_await NextFrame{};
    }
    // Without a callback the chart is neither decrypted nor stored.
    if (!overAction) co_return;
    std::optional<std::string> text;
    if (request->bytes()) {
        std::string reason;
        const std::optional<Bytes> plain =
            Encryption::Decrypt(*request->bytes(), build_settings::kTableKey.Text(), &reason);
        if (plain)
            text = std::string(plain->begin(), plain->end());
        else
            Log::Error("chart Notes/" + key + " cannot be decrypted: " + reason);
    }
    // Nothing is stored on failure, so a later LoadNote reads the resource again.
    if (!text) {
        Log::Error("chart Notes/" + key + " is missing or damaged; the song cannot be played");
        overAction(std::nullopt);
        co_return;
    }
    // emplace leaves an existing entry alone: when two loads of one chart overlap, the first text
    // stays and both callers receive it.
    NoteDic.emplace(key, *text);
    overAction(NoteDic.at(key));
}

AudioClipPtr ResourcesManager::LoadSoundEff(const std::string& name) {
    // The cadence:: prefix is needed because inside this class Audio names the type of a loaded
    // song.
    return cadence::Audio::Current().LoadClip("Sounds/" + name);
}

void ResourcesManager::urlDownload(const std::string& url,
                                   std::function<void(std::optional<std::string>)> onload,
                                   float /*timeout*/) {
    RoutineRunner::Current().Start(DownloadRoutine(url, std::move(onload)), this);
}

Routine ResourcesManager::DownloadRoutine(std::string url,
                                          std::function<void(std::optional<std::string>)> onload) {
    const auto request = std::make_shared<HttpRequest>(std::move(url));
    request->Send();
    // The condition holds its own reference to the request, and the routine resumes once the
    // request is done, whether it succeeded or failed.
    const Until finished{[request] { return request->isDone(); }};
    co_await finished;
    if (!onload) co_return;
    // A successful but empty answer arrives as an empty string, so the caller can tell it from a
    // failure, which gives nullopt.
    if (Succeeded(request))
        onload(request->text());
    else
        onload(std::nullopt);
}

}  // namespace cadence
