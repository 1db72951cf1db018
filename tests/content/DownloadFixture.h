#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/DownLoadManager.h"
#include "platform/Crypto.h"
#include "tests/support/TestServers.h"
#include "tests/support/TestSupport.h"

namespace cadence::test {

// An engine whose frames wait for the network, a server tree holding one song file of a few
// chunks, and the download roots pointed at them. Restores the download settings after.
class DownloadFixture {
public:
    static constexpr const char* kSongPath = "resources/Songs/song.mp3";

    DownloadFixture();
    ~DownloadFixture();

    // Deterministic bytes that no two offsets share in a way a splice could hide.
    static Bytes Pattern(std::size_t size, std::uint32_t seed);

    void Use(const TestServer& server);
    // Runs frames until `done` or about 30 s of game time; false when it never came.
    bool RunUntil(const std::function<bool()>& done);
    // Loads the song from the server into the cache and runs until it ends.
    std::shared_ptr<HttpRequest> Download(DownLoadManager& manager,
                                          const std::string& path = kSongPath);
    // A partial download left by an earlier run: the first `size` bytes and a validator.
    void WritePartial(std::size_t size, const std::string& validator,
                      const std::string& path = kSongPath);
    // The validator the server gives for the song now.
    std::string ValidatorOf(const TestServer& server);

    std::filesystem::path serverFile(const std::string& path = kSongPath) const;
    std::filesystem::path cacheFile(const std::string& path = kSongPath) const;
    std::optional<Bytes> Cached(const std::string& path = kSongPath) const;

    TempDir dir;
    std::filesystem::path serverRoot;
    Bytes song;
    TestEngine engine;
};

}  // namespace cadence::test
