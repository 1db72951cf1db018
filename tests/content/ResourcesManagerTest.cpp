/*
 * Tests where songs, charts, sound effects and plain downloads come from, and what is remembered
 * between loads and launches. Each test prepares files in a temporary folder, calls Launch to
 * start an engine over them, then runs frames until the manager's callback answers. The content
 * and data folders stay the same across launches, so a second Launch keeps the cache on disk but
 * starts with a new engine. Request counts on the local server show whether the network was used.
 */
#include <gtest/gtest.h>

#include "content/Encryption.h"
#include "content/GameUtility.h"
#include "content/ResourcesManager.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "tests/support/TestServers.h"
#include "tests/support/TestSupport.h"

#include <cadence/BuildSettings.h>

namespace cadence {
namespace {

using test::TestServer;

// Launches of the game over one content folder, one data folder and a content server.
class ResourcesManagerTest : public ::testing::Test {
protected:
    static constexpr const char* kSong = "Night Drive";

    // The song is placed only in the server tree. A test that wants it in the cache or the
    // streaming folder puts it there itself.
    ResourcesManagerTest() {
        std::filesystem::create_directories(dir / "content" / "Resources");
        Files::WriteAtomic(dir / "server" / "marivel" / ResourcesManager::SongPath(kSong), song);
    }
    ~ResourcesManagerTest() override {
        // The engine goes first, so none is running when the shared server address is put back.
        engine.reset();
        ResourcesManager::ContentServer() = build_settings::kContentServer.Text();
    }

    void Launch(const TestServer* server) {
        // Ends the old launch before the new one begins. Assignment alone would build the second
        // engine while the first was still alive.
        engine.reset();
        // Set before the engine is built, so the address is in place from its start. Without a
        // server it points at a local port where nobody answers.
        ResourcesManager::ContentServer() = server ? server->base() : "http://127.0.0.1:9/";
        engine = std::make_unique<Engine>(EngineConfig{dir / "content", dir / "data"});
        engine->SetNetworkPacing(true);
    }
    bool RunUntil(const std::function<bool()>& done) {
        // At most 1800 frames of 1/60 s, or 30 s of game time. The condition is evaluated once
        // more on return, so it must bear repeated calls.
        for (int frame = 0; frame < 1800 && !done(); ++frame)
            engine->RunFrame(1.0f / 60.0f);
        return done();
    }
    // Loads the song and returns the clip once the manager answers.
    ResourcesManager::Audio Load() {
        // A flag of its own is needed because a null clip is also a valid answer.
        bool answered = false;
        ResourcesManager::Audio result;
        ResourcesManager::Instance()->LoadAudio(kSong, nullptr, [&](const auto& clip, const auto&) {
            answered = true;
            result = clip;
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return result;
    }
    std::filesystem::path Cached() const {
        return dir / "data" / "Cache" / ResourcesManager::SongPath(kSong);
    }

    test::TempDir dir;
    // The size, 300,000 bytes, is repeated in the manifest and the log text of the damaged copy
    // test and must change with them.
    Bytes song = Bytes(300'000, 0x5A);
    std::unique_ptr<Engine> engine;
};

TEST_F(ResourcesManagerTest, SongDownloadedOnceIsFoundInTheCacheOnTheNextLaunch) {
    const auto server = TestServer::Content(dir / "server");
    Launch(server.get());
    const auto clip = Load();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->bytes, song);
    EXPECT_EQ(clip->name, kSong);
    EXPECT_EQ(Files::ReadBytes(Cached()), song);
    EXPECT_EQ(server->Requests().size(), 1u);

    // The new engine drops what was in memory, so this load has to be served from the cache file.
    Launch(server.get());
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(server->Requests().size(), 1u);  // no request at all
    // GetAudio returns the song at once, without a callback, because the load above has finished.
    EXPECT_EQ(ResourcesManager::Instance()->GetAudio(kSong)->bytes, song);
}

TEST_F(ResourcesManagerTest, StreamingFolderComesBeforeTheServer) {
    Files::WriteAtomic(dir / "content" / "StreamingAssets" / ResourcesManager::SongPath(kSong),
                       song);
    // With no server to ask, the clip can come only from the streaming folder.
    Launch(nullptr);
    const auto clip = Load();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->bytes, song);
}

TEST_F(ResourcesManagerTest, SongFoundNowhereAnswersWithNoneAndIsTriedAgainLater) {
    Launch(nullptr);  // nothing listens on the server address
    EXPECT_EQ(Load(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Cached()));
    // Not remembered as missing: once the server answers, the song comes.
    const auto server = TestServer::Content(dir / "server");
    // The address is changed under the running engine. Another Launch would start a new one and
    // prove nothing about what this one remembers.
    DownLoadManager::RemoteUrl = server->base() + "marivel/{0}";
    EXPECT_NE(Load(), nullptr);
}

TEST_F(ResourcesManagerTest, DamagedCachedCopyIsReplacedFromTheServer) {
    const std::string listed = "marivel/" + ResourcesManager::SongPath(kSong);
    // The manifest lists the song under its server path with its size and SHA-256, which gives the
    // manager something to judge the cached copy by.
    Files::WriteAtomic(
        dir / "content" / "Resources" / "manifest.json",
        Crypto::View(R"({"server": {")" + listed + R"(": {"size": 300000, "sha256": ")" +
                     Crypto::Hex(Crypto::Sha256(song)) + R"("}}})"));
    // The cached file exists but holds 1000 of the 300,000 bytes, so finding a file is not enough
    // to accept it.
    Bytes truncated(song.begin(), song.begin() + 1000);
    Files::WriteAtomic(Cached(), truncated);
    const auto server = TestServer::Content(dir / "server");
    Launch(server.get());
    test::LogCapture log;
    const auto clip = Load();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->bytes, song);
    EXPECT_TRUE(log.Contains("damaged audio Night Drive (1000 bytes instead of 300000)"));
    // The fresh download must also overwrite the damaged file, or the next launch would meet it
    // again.
    EXPECT_EQ(Files::ReadBytes(Cached()), song);
}

TEST_F(ResourcesManagerTest, TwoLoadsDuringADownloadMakeOneAndTellOnlyTheSecond) {
    const auto server = TestServer::Content(dir / "server", {"--stall", "0.2"});
    Launch(server.get());
    int first = 0, second = 0;
    std::vector<float> progress;
    ResourcesManager& manager = *ResourcesManager::Instance();
    manager.LoadAudio(
        kSong, [&](float) { FAIL(); }, [&](const auto&, const auto&) { ++first; });
    // One frame lets the first load get under way before the second asks for the same song.
    engine->RunFrame(1.0f / 60.0f);
    manager.LoadAudio(
        kSong, [&](float p) { progress.push_back(p); },
        [&](const auto& clip, const auto&) { second += clip != nullptr; });
    // Only a clip that is not null raises `second`, so an empty answer would not end the wait.
    ASSERT_TRUE(RunUntil([&] { return second == 1; }));
    // The first caller hears nothing: its completion count stays 0, and its progress callback
    // would fail the test if it ran.
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(server->Requests().size(), 1u);
}

TEST_F(ResourcesManagerTest, ChartsAreDecryptedOnceAndAMissingOneAnswersNone) {
    const std::string chart = "Time\tLine\n1\t256\n";
    // A chart is stored under its hashed name without an extension and encrypted with the table
    // key.
    Files::WriteAtomic(dir / "content" / "Resources" / "Notes" / GameUtility::GetBase64Name("c1"),
                       Encryption::Encrypt(Crypto::View(chart), build_settings::kTableKey.Text()));
    Launch(nullptr);
    ResourcesManager& manager = *ResourcesManager::Instance();
    // GetNote does not start a load; it has nothing to give until LoadNote has finished.
    EXPECT_EQ(manager.GetNote("c1"), std::nullopt);
    std::optional<std::string> text;
    manager.LoadNote("c1", nullptr, [&](const auto& t) { text = t; });
    ASSERT_TRUE(RunUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, chart);
    bool again = false;
    // No frame runs between this call and the check, so a chart already loaded must be answered
    // inside LoadNote itself.
    manager.LoadNote("c1", nullptr, [&](const auto& t) { again = t == chart; });
    EXPECT_TRUE(again);  // in the same frame

    test::LogCapture log;
    bool answered = false;
    manager.LoadNote("missing", nullptr, [&](const auto& t) {
        answered = true;
        EXPECT_EQ(t, std::nullopt);
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_TRUE(log.Contains("is missing or damaged; the song cannot be played"));
}

TEST_F(ResourcesManagerTest, UrlDownloadGivesTheTextOrNone) {
    Files::WriteAtomic(dir / "server" / "marivel" / "isReview_GP.json", Crypto::View("{}"));
    const auto server = TestServer::Content(dir / "server");
    Launch(server.get());
    std::map<std::string, std::optional<std::string>> answers;
    // The callback runs after the loop has moved on, so it copies `path`, while `answers` outlives
    // it and is taken by reference.
    for (const std::string path : {"marivel/isReview_GP.json", "marivel/none.json"})
        ResourcesManager::Instance()->urlDownload(server->base() + path,
                                                  [&, path](auto text) { answers[path] = text; });
    // A failed download also adds an entry, holding no text, so two entries mean that both
    // requests have ended.
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers["marivel/isReview_GP.json"], "{}");
    EXPECT_EQ(answers["marivel/none.json"], std::nullopt);
}

TEST_F(ResourcesManagerTest, SoundEffectsAreDecodedOnceIntoTheAudioClipCache) {
    Files::WriteAtomic(dir / "content" / "Resources" / "Sounds" / "coin.wav",
                       test::SineWav(44100, 880.0, 0.25));
    Files::WriteAtomic(dir / "content" / "Resources" / "Sounds" / "noise.ogg", Crypto::View("OGG"));
    Launch(nullptr);
    ResourcesManager& manager = *ResourcesManager::Instance();
    const AudioClipPtr coin = manager.LoadSoundEff("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_NEAR(coin->length(), 0.25f, 0.001f);
    // Compares pointers, so the second call must return the same clip and not an equal one decoded
    // again.
    EXPECT_EQ(manager.LoadSoundEff("coin"), coin);
    EXPECT_EQ(Audio::Current().LoadClip("Sounds/coin"), coin) << "one cache for the effects";
    // A missing file and an undecodable one both give null, so a caller has one case to handle.
    EXPECT_EQ(manager.LoadSoundEff("none"), nullptr);
    EXPECT_EQ(manager.LoadSoundEff("noise"), nullptr) << "bytes that are not audio";
}

}  // namespace
}  // namespace cadence
