/*
 * Runs DownLoadManager against real local web servers and checks what reaches the cache, what
 * stays in the partial file and which requests the server saw. The first suite runs each test on
 * two kinds of server; the second starts the content server with options that make it cut, stall,
 * slow down or refuse. Downloads move on only while the test keeps running frames and calling
 * Update, which is what the RunUntil loops do. A transfer that breaks off leaves a partial file,
 * and a later one continues it if the server's validator still matches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/DownLoadManager.h"
#include "platform/Files.h"
#include "tests/content/DownloadFixture.h"

namespace cadence {
namespace {

using test::TestServer;

// The name of the partial file: the cache file's own name with ".temp" added. Its validator is
// kept beside it under that name plus ".validator".
std::string Temp(const std::filesystem::path& file) {
    return file.string() + ".temp";
}

// Behaviour that any web server with ranges shows: our content server and nginx.
class DownloadFromServerTest : public ::testing::TestWithParam<TestServer::Kind> {
protected:
    // Order matters: the server is started on f.serverRoot, so f has to be built before it.
    // Members are destroyed in reverse, so the manager goes before the server and the folders.
    test::DownloadFixture f;
    std::unique_ptr<TestServer> server = TestServer::Start(GetParam(), f.serverRoot);
    DownLoadManager manager;

    void SetUp() override { f.Use(*server); }
};

TEST_P(DownloadFromServerTest, FreshDownloadLandsWholeInTheCache) {
    std::vector<float> progress;
    std::shared_ptr<HttpRequest> result;
    manager.LoadRemote(
        test::DownloadFixture::kSongPath, "song",
        [&](const auto& request, const std::string& tag) {
            EXPECT_EQ(tag, "song");
            result = request;
        },
        [&](float p) { progress.push_back(p); }, true);
    // The callbacks write to locals of this test, so the loop must not end before the result has
    // arrived.
    ASSERT_TRUE(f.RunUntil([&] {
        manager.Update();
        return result != nullptr;
    }));
    ASSERT_EQ(result->result(), HttpRequest::Result::Success) << result->error();
    EXPECT_EQ(f.Cached(), f.song);
    EXPECT_FALSE(std::filesystem::exists(Temp(f.cacheFile())));
    EXPECT_FALSE(std::filesystem::exists(Temp(f.cacheFile()) + ".validator"));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    // Even a fresh download sends a range, starting at byte 0.
    EXPECT_EQ(server->CountRequests("range=bytes=0-"), 1);
}

TEST_P(DownloadFromServerTest, PartialFileResumesFromItsLengthWithTheValidator) {
    const std::string validator = f.ValidatorOf(*server);
    ASSERT_FALSE(validator.empty());
    f.WritePartial(300'000, validator);
    const auto request = f.Download(manager);
    ASSERT_EQ(request->result(), HttpRequest::Result::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 206);
    // Only the bytes of this transfer count, not the 300,000 that were already on disk.
    EXPECT_EQ(request->downloadedBytes(), f.song.size() - 300'000);
    EXPECT_EQ(f.Cached(), f.song);
    // If-Range makes the server send the rest only if the file is still the one the part came
    // from.
    EXPECT_EQ(server->CountRequests("range=bytes=300000- if-range=" + validator), 1);
}

TEST_P(DownloadFromServerTest, FileChangedOnTheServerIsFetchedAgainNotSpliced) {
    f.WritePartial(300'000, f.ValidatorOf(*server));
    const Bytes changed = test::DownloadFixture::Pattern(f.song.size(), 99);
    // Same size, new bytes and a new time: only the validator tells the files apart.
    std::filesystem::remove(f.serverFile());
    Files::WriteAtomic(f.serverFile(), changed);
    // A validator made from size and whole-second time would stay the same if the file were
    // rewritten within one second, so the time is moved five seconds on.
    std::filesystem::last_write_time(
        f.serverFile(), std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    const auto request = f.Download(manager);
    ASSERT_EQ(request->result(), HttpRequest::Result::Success) << request->error();
    // The validator no longer matches, so the server answers 200 with the whole file instead of
    // 206 with the rest.
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(f.Cached(), changed);
}

TEST_P(DownloadFromServerTest, PartialFileWithoutValidatorStartsAgain) {
    f.WritePartial(300'000, "");
    const auto request = f.Download(manager);
    ASSERT_EQ(request->result(), HttpRequest::Result::Success) << request->error();
    EXPECT_EQ(f.Cached(), f.song);
    // Without a validator nothing shows which version the part came from, so it is not used and
    // the range starts at 0.
    EXPECT_EQ(server->CountRequests("range=bytes=0-"), 1);
}

TEST_P(DownloadFromServerTest, MissingFileReportsTheStatusAndLeavesNothing) {
    std::vector<float> progress;
    std::shared_ptr<HttpRequest> result;
    manager.LoadRemote(
        "resources/Songs/none.mp3", "none", [&](const auto& r, const std::string&) { result = r; },
        [&](float p) { progress.push_back(p); }, true);
    ASSERT_TRUE(f.RunUntil([&] {
        manager.Update();
        return result != nullptr;
    }));
    EXPECT_EQ(result->result(), HttpRequest::Result::ProtocolError);
    EXPECT_EQ(result->responseCode(), 404);
    EXPECT_NE(result->error().find("404"), std::string::npos);
    EXPECT_EQ(progress.back(), 0.0f);
    EXPECT_FALSE(std::filesystem::exists(f.cacheFile("resources/Songs/none.mp3")));
}

INSTANTIATE_TEST_SUITE_P(Servers, DownloadFromServerTest,
                         ::testing::Values(TestServer::Kind::Content, TestServer::Kind::Nginx),
                         [](const auto& info) {
                             return info.param == TestServer::Kind::Content ? "ContentServer"
                                                                            : "Nginx";
                         });

// Faults only our content server can show on demand.
class DownloadFaultTest : public ::testing::Test {
protected:
    test::DownloadFixture f;
    DownLoadManager manager;

    // Also points the fixture at the new server, so a test can replace one server by another
    // halfway. The caller must hold the returned pointer for as long as the server is needed.
    std::unique_ptr<TestServer> Serve(const std::vector<std::string>& options = {}) {
        auto server = TestServer::Content(f.serverRoot, options);
        f.Use(*server);
        return server;
    }
};

TEST_F(DownloadFaultTest, TransferCutAfterNBytesResumesWithThatRange) {
    {
        // The inner block ends this server before the well-behaved one starts; the partial file
        // stays on disk between the two.
        const auto cutting = Serve({"--close-after", "409600"});
        const auto request = f.Download(manager);
        EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError);
        EXPECT_FALSE(std::filesystem::exists(f.cacheFile()));
        EXPECT_EQ(std::filesystem::file_size(Temp(f.cacheFile())), 409600u);
    }
    const auto server = Serve();
    const auto request = f.Download(manager);
    ASSERT_EQ(request->result(), HttpRequest::Result::Success) << request->error();
    // The text stops at the validator's opening quote, so any quoted validator matches.
    EXPECT_EQ(server->CountRequests("range=bytes=409600- if-range=\""), 1);
    EXPECT_EQ(f.Cached(), f.song);
}

TEST_F(DownloadFaultTest, Answer416DeletesThePartialFileAndTheNextTryStartsAtZero) {
    f.WritePartial(1000, "\"old\"");
    {
        const auto refusing = Serve({"--answer-416"});
        const auto request = f.Download(manager);
        EXPECT_EQ(request->responseCode(), 416);
        EXPECT_EQ(request->result(), HttpRequest::Result::ProtocolError);
        // Kept, the part would lead to the same range and the same refusal on the next try.
        EXPECT_FALSE(std::filesystem::exists(Temp(f.cacheFile())));
    }
    const auto server = Serve();
    EXPECT_EQ(f.Download(manager)->result(), HttpRequest::Result::Success);
    EXPECT_EQ(server->CountRequests("range=bytes=0-"), 1);
    EXPECT_EQ(f.Cached(), f.song);
}

TEST_F(DownloadFaultTest, WholeFileInsteadOfARangeReplacesThePartialFile) {
    const auto server = Serve({"--ignore-range"});
    // The validator is the current one, so the 200 below comes from the ignored range and not from
    // a changed file.
    f.WritePartial(300'000, f.ValidatorOf(*server));
    const auto request = f.Download(manager);
    ASSERT_EQ(request->result(), HttpRequest::Result::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(f.Cached(), f.song);  // not 300,000 bytes longer
}

TEST_F(DownloadFaultTest, StalledTransferIsTriedThreeTimesThenReported) {
    // The limit is far below the 30-second stall, so each try is given up long before the server
    // would answer.
    DowningTask::downLoadTimer = 0.2f;
    const auto server = Serve({"--stall", "30"});
    const auto request = f.Download(manager);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(server->CountRequests("GET /marivel/resources/Songs/song.mp3"), 3);
}

TEST_F(DownloadFaultTest, StalledRequestBesideFourOthersIsGivenUpWhileTheyFinish) {
    DowningTask::downLoadTimer = 0.2f;
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i) {
        paths.push_back("resources/Songs/p" + std::to_string(i) + ".mp3");
        Files::WriteAtomic(f.serverFile(paths.back()), test::DownloadFixture::Pattern(300'000, i));
    }
    // Only p0 stalls; the others take a few tenths of a second, so all five run at once.
    const auto server = Serve({"--stall", "30", "--stall-path", "p0.mp3", "--rate", "1000000"});
    std::map<std::string, std::shared_ptr<HttpRequest>> ended;
    std::vector<std::string> order;
    for (const std::string& path : paths)
        manager.LoadRemote(
            path, path,
            [&](const auto& request, const std::string& tag) {
                ended[tag] = request;
                order.push_back(tag);
            },
            nullptr, true);
    std::size_t mostRunning = 0;
    ASSERT_TRUE(f.RunUntil([&] {
        manager.Update();
        // Sampled after each Update, since the number running falls again as transfers end.
        mostRunning = std::max(mostRunning, manager.runningCount());
        return ended.size() == paths.size();
    }));
    EXPECT_EQ(mostRunning, 5u);
    for (std::size_t i = 1; i < paths.size(); ++i) {
        EXPECT_EQ(ended[paths[i]]->result(), HttpRequest::Result::Success) << paths[i];
        // Each file has its own pattern, seeded with its index, so bytes that landed in the wrong
        // file would show.
        EXPECT_EQ(f.Cached(paths[i]), test::DownloadFixture::Pattern(300'000, int(i)));
        // The space after the path ends the match there. One request means the healthy transfers
        // were not restarted along with the stalled one.
        EXPECT_EQ(server->CountRequests("GET /marivel/" + paths[i] + " "), 1) << paths[i];
    }
    const auto& stalled = ended[paths[0]];
    EXPECT_EQ(stalled->result(), HttpRequest::Result::ConnectionError);
    EXPECT_EQ(stalled->error(), "Request aborted");
    EXPECT_EQ(server->CountRequests("GET /marivel/" + paths[0] + " "), 3);
    EXPECT_EQ(order.back(), paths[0]);  // told last, once
    EXPECT_FALSE(f.Cached(paths[0]));
}

TEST_F(DownloadFaultTest, TransferStalledHalfWayIsRetriedAndResumes) {
    DowningTask::downLoadTimer = 0.3f;
    const auto server = Serve({"--stall", "30", "--stall-at", "500000"});
    const auto request = f.Download(manager);
    // The first attempt stalls after 500,000 bytes; each retry resumes there and stalls
    // again at once, so all three attempts are used and the part is kept.
    EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError);
    EXPECT_EQ(server->CountRequests("range=bytes=0-"), 1);
    EXPECT_EQ(server->CountRequests("range=bytes=500000-"), 2);
    EXPECT_EQ(std::filesystem::file_size(Temp(f.cacheFile())), 500000u);
}

TEST_F(DownloadFaultTest, PartialOf1000BytesAsksForTheRestAndCountsItInTheProgress) {
    f.song = test::DownloadFixture::Pattern(5000, 3);
    Files::WriteAtomic(f.serverFile(), f.song);
    // The short stall at byte 1000 holds back the body, which leaves time to look at the handler
    // between headers and data.
    const auto server = Serve({"--stall", "0.3", "--stall-at", "1000"});
    f.WritePartial(1000, f.ValidatorOf(*server));
    // The request is built by hand, without the manager, so the test can keep the handler and read
    // its counters.
    HttpRequest request(DownLoadManager::RemoteUrlOf(test::DownloadFixture::kSongPath));
    const auto handler = std::make_shared<DownloadHandlerFileRange>(f.cacheFile(), request);
    request.SetReceiver(handler);
    // The partial file is measured when the handler is made, before anything is sent.
    EXPECT_EQ(handler->LocalFileSize, 1000u);
    request.Send();
    // The headers come before the stalled body.
    ASSERT_TRUE(f.RunUntil([&] { return handler->TotalFileSize != 0; }));
    // The total is that of the whole file, 5000, although only the last 4000 bytes are sent.
    EXPECT_EQ(handler->TotalFileSize, 5000u);
    // The 1000 bytes on disk count as done before any new data: 1000 / 5000 = 0.2.
    EXPECT_FLOAT_EQ(handler->DownloadProgress(), 0.2f);
    EXPECT_EQ(server->CountRequests("range=bytes=1000-"), 1);
    ASSERT_TRUE(f.RunUntil([&] { return request.isDone(); }));
    EXPECT_EQ(handler->Data, f.song);
    EXPECT_EQ(f.Cached(), f.song);
}

TEST_F(DownloadFaultTest, SixthRequestStartsOnlyWhenOneOfFiveEnds) {
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        paths.push_back("resources/Songs/s" + std::to_string(i) + ".mp3");
        Files::WriteAtomic(f.serverFile(paths.back()), test::DownloadFixture::Pattern(1000, i));
    }
    // The half-second stall keeps the first five open long enough for the loop to see them
    // together.
    const auto server = Serve({"--stall", "0.5"});
    int ended = 0;
    for (const std::string& path : paths)
        manager.LoadRemote(
            path, path, [&](const auto&, const std::string&) { ++ended; }, nullptr, true);
    bool sawFiveRunning = false;
    ASSERT_TRUE(f.RunUntil([&] {
        manager.Update();
        EXPECT_LE(manager.runningCount(), 5u);
        // As long as none has ended, five running must leave exactly one of the six waiting.
        if (ended == 0 && manager.runningCount() == 5) {
            sawFiveRunning = true;
            EXPECT_EQ(manager.waitingCount(), 1u);
            // At most five, not exactly five: a request that has started may not have reached the
            // server yet.
            EXPECT_LE(server->Requests().size(), 5u);
        }
        return ended == 6;
    }));
    // Without this the checks inside the branch could be skipped unnoticed.
    EXPECT_TRUE(sawFiveRunning);
    EXPECT_EQ(server->Requests().size(), 6u);
}

TEST_F(DownloadFaultTest, TwoLoadsOfOneUrlMakeOneTransferAndOnlyTheSecondIsTold) {
    const auto server = Serve();
    int first = 0, second = 0;
    manager.LoadRemote(
        test::DownloadFixture::kSongPath, "a", [&](const auto&, const std::string&) { ++first; },
        nullptr, true);
    // The second load joins the transfer already queued for this URL. Its callback takes the place
    // of the first one, but the first tag is kept.
    manager.LoadRemote(
        test::DownloadFixture::kSongPath, "b",
        [&](const auto&, const std::string& tag) {
            EXPECT_EQ(tag, "a");  // the tag stays as first given
            ++second;
        },
        nullptr, true);
    ASSERT_TRUE(f.RunUntil([&] {
        manager.Update();
        return second == 1;
    }));
    f.engine.Frames(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(server->Requests().size(), 1u);
}

TEST_F(DownloadFaultTest, FileThatFailsTheManifestNeverReachesTheCache) {
    ContentManifest manifest;
    // The size is right and only the hash is wrong, so it must be the hash check that refuses the
    // file.
    manifest.Add("server", std::string("marivel/") + test::DownloadFixture::kSongPath,
                 {f.song.size(), std::string(64, '0')});
    DownLoadManager::Manifest = &manifest;
    const auto server = Serve();
    // Set up before the download so that the message logged during it is caught.
    test::LogCapture log;
    const auto request = f.Download(manager);
    EXPECT_EQ(request->result(), HttpRequest::Result::DataProcessingError);
    EXPECT_NE(request->error().find("SHA-256 differs"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(f.cacheFile()));
    // The partial file has to go too, or the next try would start from the same bad bytes.
    EXPECT_FALSE(std::filesystem::exists(Temp(f.cacheFile())));
    EXPECT_TRUE(log.Contains("the file is discarded"));
}

TEST_F(DownloadFaultTest, WholePartialFileIsMovedIntoPlaceWithoutARequest) {
    ContentManifest manifest;
    manifest.Add("server", std::string("marivel/") + test::DownloadFixture::kSongPath,
                 {f.song.size(), Crypto::Hex(Crypto::Sha256(f.song))});
    DownLoadManager::Manifest = &manifest;
    const auto server = Serve();
    f.WritePartial(f.song.size(), f.ValidatorOf(*server));
    // Counted after ValidatorOf, which may have made a request of its own; only requests from the
    // download itself matter here.
    const std::size_t before = server->Requests().size();
    const auto request = f.Download(manager);
    ASSERT_EQ(request->result(), HttpRequest::Result::Success) << request->error();
    EXPECT_EQ(server->Requests().size(), before);
    EXPECT_EQ(f.Cached(), f.song);
    EXPECT_FALSE(std::filesystem::exists(Temp(f.cacheFile())));
}

TEST_F(DownloadFaultTest, TwoGamesOnOneDataFolderNeverWriteOneFileTogether) {
    // The rate is limited so that the first transfer is still under way when the second manager
    // tries the same file.
    const auto server = Serve({"--rate", "2000000"});
    DownLoadManager other;
    std::shared_ptr<HttpRequest> mine, theirs;
    manager.LoadRemote(
        test::DownloadFixture::kSongPath, "a", [&](const auto& r, const std::string&) { mine = r; },
        nullptr, true);
    // One Update before the other manager has any work gives this one the file first, so it is
    // settled which of them wins.
    manager.Update();
    other.LoadRemote(
        test::DownloadFixture::kSongPath, "b",
        [&](const auto& r, const std::string&) { theirs = r; }, nullptr, true);
    ASSERT_TRUE(f.RunUntil([&] {
        manager.Update();
        other.Update();
        return mine && theirs;
    }));
    EXPECT_EQ(mine->result(), HttpRequest::Result::Success) << mine->error();
    // The second manager does not wait for its turn: its load ends with an error, and the cached
    // file comes from the first alone.
    EXPECT_EQ(theirs->result(), HttpRequest::Result::ConnectionError);
    EXPECT_EQ(f.Cached(), f.song);
}

}  // namespace
}  // namespace cadence
