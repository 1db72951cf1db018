#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/AudioFile.h"
#include "content/DownLoadManager.h"
#include "platform/AudioClip.h"
#include "platform/MonoSingleton.h"
#include "platform/Routine.h"

namespace cadence {

// Where the game gets song audio, note charts and sound effects, and small text files by URL.
// Song audio comes from memory, else the cache, else the streaming folder, else the content
// server (downloaded into the cache first). Every file the content manifest lists is checked
// before it is used: a damaged cached copy is deleted and fetched again. Everything loaded
// stays in memory for the run. Persistent; drives the download manager every frame.
class ResourcesManager : public MonoSingleton<ResourcesManager> {
public:
    using Audio = std::shared_ptr<const AudioFile>;
    using AudioDone = std::function<void(const Audio& clip, const std::string& audioName)>;
    using NoteDone = std::function<void(const std::optional<std::string>& text)>;
    using Progress = std::function<void(float)>;

    // The content server's base address ("http://host:port/"); the build setting unless the
    // command line gives another. Read when the manager is set up.
    static std::string& ContentServer();

    // "resources/Songs/" + hashed name + ".mp3": the same in cache, streaming folder and server.
    static std::string SongPath(std::string_view audioName);

    Audio GetAudio(std::string_view audioName) const;
    // Calls `overAction` with the clip, or with none when the song is found nowhere.
    // `progress` hears only a download from the server.
    void LoadAudio(const std::string& audioName, Progress progress, AudioDone overAction,
                   bool isReLoad = false);

    std::optional<std::string> GetNote(std::string_view path) const;
    // Calls `overAction` with the chart text, or with none (the error logged) when the chart
    // is missing or cannot be decrypted.
    void LoadNote(const std::string& path, Progress progress, NoteDone overAction);

    // A sound effect of the resource store ("Sounds/" + name), decoded once into the audio
    // facility's clip cache, which the music player's effects share; none when missing or not
    // audio.
    AudioClipPtr LoadSoundEff(const std::string& name);

    // GETs `url` into memory and calls `onload` with the text, or none on any error.
    // `timeout` has no effect.
    void urlDownload(const std::string& url, std::function<void(std::optional<std::string>)> onload,
                     float timeout = 0.0f);

    DownLoadManager& downLoadManager() { return *downLoadManager_; }

    // Sets the download roots from the current engine (each engine gets its own manager).
    ResourcesManager();

protected:
    void Update(float dt) override;

private:
    enum class Source { Cache, Streaming };
    void TryCache(const std::string& audioName, const std::string& path);
    void TryStreaming(const std::string& audioName, const std::string& path);
    void TryServer(const std::string& audioName, const std::string& path);
    void Finish(const std::string& audioName, Audio clip);
    // The clip of a finished file request, or none when it failed or fails the manifest.
    Audio ClipOf(const HttpRequest& request, const std::string& audioName, const std::string& path,
                 Source source) const;
    Routine LoadNoteRoutine(std::string key, Progress progress, NoteDone overAction);
    static Routine DownloadRoutine(std::string url,
                                   std::function<void(std::optional<std::string>)> onload);

    std::unique_ptr<DownLoadManager> downLoadManager_;
    std::map<std::string, Audio, std::less<>> MusicDic;
    std::map<std::string, std::string, std::less<>> NoteDic;
    // Callers of LoadAudio for a song in flight; only the latest is told (as the download
    // manager's de-duplication does).
    std::map<std::string, std::pair<Progress, AudioDone>, std::less<>> waiting_;
};

}  // namespace cadence
