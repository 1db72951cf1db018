/*
 * Puts a song of known bytes in a server folder and points the static DownLoadManager settings at
 * a fresh engine's data folder. The constructor leaves RemoteUrl as it was, so a test calls Use
 * with its running server before Download. Download and ValidatorOf start a request, then step the
 * engine through RunUntil until it ends.
 */
#include "tests/content/DownloadFixture.h"

#include "platform/Files.h"

namespace cadence::test {

DownloadFixture::DownloadFixture() : serverRoot(dir / "server"), song(Pattern(1'000'000, 7)) {
    Files::WriteAtomic(serverFile(), song);
    engine->SetNetworkPacing(true);
    DownLoadManager::CacheUrl = (engine.dataDir() / "Cache").string();
    DownLoadManager::Manifest = nullptr;
}

// The settings are static and outlive the fixture. A test may change the timer and the counter,
// since they are put back here.
DownloadFixture::~DownloadFixture() {
    DowningTask::downLoadTimer = 5.0f;
    DowningTask::counterNum = 3;
    DownLoadManager::Manifest = nullptr;
}

Bytes DownloadFixture::Pattern(std::size_t size, std::uint32_t seed) {
    Bytes bytes(size);
    std::uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : bytes) {
        // The state wraps modulo 2^32. The low bits of such a generator repeat quickly, so the
        // byte is taken from the top eight.
        state = state * 1664525u + 1013904223u;
        byte = std::uint8_t(state >> 24);
    }
    return bytes;
}

void DownloadFixture::Use(const TestServer& server) {
    DownLoadManager::RemoteUrl = server.base() + "marivel/{0}";
}

bool DownloadFixture::RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 1800; ++frame) {
        // Checked before each frame and once after the last, so `done` can run 1801 times and must
        // bear repeated calls.
        if (done()) return true;
        engine.Frames(1);
    }
    return done();
}

std::shared_ptr<HttpRequest> DownloadFixture::Download(DownLoadManager& manager,
                                                       const std::string& path) {
    std::shared_ptr<HttpRequest> result;
    manager.LoadRemote(
        path, "song", [&](const auto& request, const std::string&) { result = request; }, nullptr,
        true);
    // The condition also drives the manager, one Update per check. The result stays null if no
    // answer comes in time.
    RunUntil([&] {
        manager.Update();
        return result != nullptr;
    });
    return result;
}

void DownloadFixture::WritePartial(std::size_t size, const std::string& validator,
                                   const std::string& path) {
    // `size` must not exceed song.size(), or the end iterator would pass the end of the song.
    const Bytes part(song.begin(), song.begin() + std::ptrdiff_t(size));
    Files::WriteAtomic(cacheFile(path).string() + ".temp", part);
    Files::WriteAtomic(cacheFile(path).string() + ".temp.validator", Crypto::View(validator));
}

std::string DownloadFixture::ValidatorOf(const TestServer& server) {
    HttpRequest request(server.base() + "marivel/" + kSongPath);
    request.Send();
    RunUntil([&] { return request.isDone(); });
    return request.GetResponseHeader("ETag").value_or("");
}

std::filesystem::path DownloadFixture::serverFile(const std::string& path) const {
    return serverRoot / "marivel" / path;
}

std::filesystem::path DownloadFixture::cacheFile(const std::string& path) const {
    return engine.dataDir() / "Cache" / path;
}

std::optional<Bytes> DownloadFixture::Cached(const std::string& path) const {
    return Files::ReadBytes(cacheFile(path));
}

}  // namespace cadence::test
