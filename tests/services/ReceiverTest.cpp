/*
 * Runs the real receiver program as a separate process and checks delivery from the client's queue
 * file to the receiver's JSON-lines files, across outages, a kill, restarts and a refusal. The
 * delivery tests send events numbered from 0, tick the client so they are committed and posted,
 * drain the backlog, then compare the received numbers with an unbroken sequence, which exposes a
 * loss, a repeat or a reordering at once. Client and receiver keep their state in separate folders
 * of one temporary directory, where a restarted process finds it again. The last test drives the
 * same path through the game's services.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "data/GameDataManager.h"
#include "data/Global.h"
#include "platform/Analytics.h"
#include "platform/HttpExchange.h"
#include "platform/OtlpLogs.h"
#include "services/AnalyticsServices.h"
#include "tests/services/AnalyticsRig.h"
#include "tests/services/FileServer.h"
#include "tools/receiver/ReceiverProcess.h"

namespace cadence {
namespace {

using namespace std::chrono_literals;

// Short retry waits, 10 ms up to 80 ms, let a client that found no receiver try again soon after
// one appears. Batches of 16 make the longer runs span many requests: 160 events need at least
// ten. Only the Product stream gets a collector here.
AnalyticsClientConfig ProductTo(const std::filesystem::path& dir, const std::string& url,
                                const std::string& project = "debug-appid") {
    AnalyticsClientConfig config = test::AnalyticsRig::Config(dir);
    config.collectors[static_cast<int>(AnalyticsStream::Product)] = {url, project};
    config.batchSize = 16;
    config.firstRetry = 10ms;
    config.longestRetry = 80ms;
    config.requestTimeoutMs = 2000;
    return config;
}

AnalyticsEvent Numbered(std::int64_t n) {
    return AnalyticsEvent(AnalyticsStream::Product, "tick", {{"n", n}});
}

// Ticks until the stream's collector has taken everything committed.
void Drain(AnalyticsClient& client, AnalyticsStream stream = AnalyticsStream::Product) {
    // The 20 s limit turns a stuck queue into a failed expectation instead of a hang. With no
    // backlog the loop never ticks, so a caller with fresh events commits them with its own Tick
    // first.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (client.HasBacklog(stream) && std::chrono::steady_clock::now() < deadline) {
        client.Tick();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(client.HasBacklog(stream));
}

// Keeps the order of the file, which the tests take as the order of arrival. A file not yet
// created gives an empty list, so this may be called before anything has arrived.
std::vector<std::int64_t> ReceivedNumbers(const std::filesystem::path& file) {
    std::vector<std::int64_t> numbers;
    for (const nlohmann::json& line : test::ReadLines(file))
        numbers.push_back(line["attributes"]["n"].get<std::int64_t>());
    return numbers;
}

std::vector<std::int64_t> Sequence(std::int64_t count) {
    std::vector<std::int64_t> numbers;
    for (std::int64_t n = 0; n < count; ++n)
        numbers.push_back(n);
    return numbers;
}

class ReceiverTest : public ::testing::Test {
protected:
    ReceiverTest() { GameDataManager::SetCountryCode("US"); }
    std::filesystem::path received(const std::string& service) const {
        return dir_ / "received" / (service + ".jsonl");
    }
    test::TestEngine engine_;  // the profile
    test::TempDir dir_;
};

TEST_F(ReceiverTest, ReceiverDownForAWhileGetsEveryCommittedEventOnceAndInOrder) {
    int port = 0;
    {
        // Port 0 asks for a free port. The receiver ends with this block, which leaves a known
        // port on which nothing listens yet.
        ReceiverProcess first(CADENCE_RECEIVER, dir_ / "received", 0);
        port = first.port();
        ASSERT_GT(port, 0);
    }
    AnalyticsClient client(ProductTo(
        dir_ / "client", "http://127.0.0.1:" + std::to_string(port) + "/product/v1/logs"));
    std::int64_t n = 0;
    // Commits events 0 to 159 while no post can succeed.
    for (int frame = 0; frame < 40; ++frame) {
        for (int i = 0; i < 4; ++i)
            client.Send(Numbered(n++));
        client.Tick();
        std::this_thread::sleep_for(2ms);
    }
    // Confirms the outage was real; otherwise the final comparison would not show that waiting
    // events survive it.
    EXPECT_TRUE(client.HasBacklog(AnalyticsStream::Product));
    EXPECT_FALSE(std::filesystem::exists(received("product")));

    // Takes the same port again, because the client's URL was fixed when it was built.
    ReceiverProcess second(CADENCE_RECEIVER, dir_ / "received", port);
    ASSERT_EQ(second.port(), port);
    // Ten new events queue up behind the 160 waiting ones, so the expected sequence is 0 to 169.
    // Sending them ahead of the old ones would break it.
    for (int frame = 0; frame < 10; ++frame) {
        client.Send(Numbered(n++));
        client.Tick();
    }
    Drain(client);
    EXPECT_EQ(ReceivedNumbers(received("product")), Sequence(n));
}

TEST_F(ReceiverTest, ClientKilledMidBatchLeavesNoCommittedEventUnsentAndNoneTwice) {
    // Slow answers keep a batch in flight most of the time.
    ReceiverProcess receiver(CADENCE_RECEIVER, dir_ / "received", 0, {"--delay-ms", "4"});
    ASSERT_GT(receiver.port(), 0);
    const AnalyticsClientConfig config = ProductTo(dir_ / "client", receiver.url("product"));

    // The child reports its progress through this pipe, so the parent knows how many events were
    // committed whatever moment the kill hits.
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(committed[0]);
        // Built after the fork, so the queue file is opened by the child alone.
        AnalyticsClient client(config);
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (std::int64_t n = 0; std::chrono::steady_clock::now() < deadline;) {
            // n ends one past the last number sent: after the first frame it is 5, for events 0 to
            // 4, so the reported value is also the count of committed events.
            for (int i = 0; i < 5; ++i)
                client.Send(Numbered(n++));
            client.Tick();
            // Everything up to n is committed now.
            if (write(committed[1], &n, sizeof n) != sizeof n) break;
            std::this_thread::sleep_for(300us);
        }
        // Skips the destructors and exit handlers of everything copied by the fork, including the
        // receiver object and the test framework, which belong to the parent.
        _exit(0);
    }
    // Without this the parent itself would hold the pipe open for writing, and the read loop after
    // the kill would block forever instead of seeing the end.
    close(committed[1]);
    std::int64_t reported = 0;
    std::int64_t value = 0;
    while (read(committed[0], &value, sizeof value) == sizeof value) {
        reported = value;
        // Kills only once 600 events (120 frames) are committed and the receiver has stored some,
        // so that the kill falls in the middle of delivery.
        if (reported >= 600 && !ReceivedNumbers(received("product")).empty()) break;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Picks up the counts written before the kill but not read yet; the last one is the number of
    // events that must arrive.
    while (read(committed[0], &value, sizeof value) == sizeof value)
        reported = value;
    close(committed[0]);
    ASSERT_GE(reported, 600);
    const std::size_t beforeRestart = ReceivedNumbers(received("product")).size();
    // If the receiver had already caught up, the restart would have nothing left to deliver and
    // would prove nothing.
    EXPECT_LT(beforeRestart, static_cast<std::size_t>(reported)) << "the kill came too late";

    // The same config means the same queue file, so this client continues with what the killed one
    // left behind.
    AnalyticsClient restarted(config);
    Drain(restarted);
    const std::vector<std::int64_t> numbers = ReceivedNumbers(received("product"));
    // There may be more than reported: a kill between the Tick and the pipe write leaves a frame
    // of five committed but uncounted.
    ASSERT_GE(numbers.size(), static_cast<std::size_t>(reported));
    EXPECT_EQ(numbers, Sequence(static_cast<std::int64_t>(numbers.size())));
}

// Posts hand-made batches without the client, so that one id can be sent again on purpose. The
// second process must know install-1 from the folder it shares with the first.
TEST_F(ReceiverTest, RestartedReceiverStillDropsIdsItStoredBefore) {
    const std::string a = OtlpLogs::EncodeRecord(Numbered(0));
    const std::string b = OtlpLogs::EncodeRecord(Numbered(1));
    const OtlpLogs::Identity identity{"cadence.product", "debug-appid", "install"};
    auto post = [&](const ReceiverProcess& receiver, const std::string& body) {
        HttpExchange http;
        long status = 0;
        http.Post(receiver.url("product"), body, {"Content-Type: application/json"}, 2000,
                  [&](HttpExchange::Response response) { status = response.status; });
        // The callback writes to a local variable, so the request has to finish before this
        // returns.
        while (http.active() > 0) {
            http.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return status;
    };
    {
        ReceiverProcess receiver(CADENCE_RECEIVER, dir_ / "received", 0);
        EXPECT_EQ(post(receiver, OtlpLogs::EncodeBatch(identity, {{"install-1", a}})), 200);
    }
    ReceiverProcess receiver(CADENCE_RECEIVER, dir_ / "received", 0);
    // The repeated record does not fail the batch: the answer is still 200 and only install-2 is
    // added.
    EXPECT_EQ(post(receiver, OtlpLogs::EncodeBatch(identity, {{"install-1", a}, {"install-2", b}})),
              200);
    EXPECT_EQ(ReceivedNumbers(received("product")), Sequence(2));
}

TEST_F(ReceiverTest, BatchOfAnotherProjectIsRefusedLoggedAndDropped) {
    ReceiverProcess receiver(CADENCE_RECEIVER, dir_ / "received", 0);
    AnalyticsClient client(ProductTo(dir_ / "client", receiver.url("product"), "someone-else"));
    test::LogCapture log;
    client.Send(Numbered(0));
    client.Tick();
    // Passes only if the client gives the refused batch up; one kept for retry would hold the
    // backlog until the deadline.
    Drain(client);
    EXPECT_TRUE(log.Contains("refused 1 analytics events with status 403"));
    EXPECT_TRUE(ReceivedNumbers(received("product")).empty());
}

TEST_F(ReceiverTest, GameEventsReachTheReceiverThroughTheServices) {
    ReceiverProcess receiver(CADENCE_RECEIVER, dir_ / "received", 0);
    test::FileServer thresholds;
    thresholds.Serve("/android/public/Orvanta.json.txt", 200, R"({"US": [5, 4, 3, 2, 1]})");
    AnalyticsServices::Config config = AnalyticsServices::FromBuildSettings(dir_ / "client");
    for (const char* service : {"product", "reporting", "attribution"}) {
        // Gives slot 0 to product, 1 to reporting and 2 to attribution; these must agree with the
        // AnalyticsStream values used as indexes elsewhere.
        const int stream = service[0] == 'p' ? 0 : service[0] == 'r' ? 1 : 2;
        config.client.collectors[stream].url = receiver.url(service);
    }
    config.thresholdServer = thresholds.url();
    AnalyticsServices services(std::move(config));
    services.Attach(*engine_);
    Analytics::Track("nu_enter_ingame");  // raised before the start: held, then replayed
    services.Start();
    Global::AddCoin(5, "");
    // Waits for two independent things, the backend leaving INIT and the served table with its
    // single country, for at most 2000 frames.
    for (int frame = 0;
         frame < 2000 && (services.backend().status() == AnalyticsBackend::Status::INIT ||
                          services.revenue().revenueDic().size() != 1);
         ++frame) {
        engine_.Frames(1);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(services.backend().status(), AnalyticsBackend::Status::READY);
    EXPECT_EQ(services.revenue().revenueDic().at("US")[0], 5.0);
    // A single 0.02 is enough to reach the 002 revenue step expected below.
    RevenueHelper::ReportRevenue({.revenue = 0.02,
                                  .networkName = "house",
                                  .adUnitIdentifier = "unit",
                                  .adFormat = "REWARDED",
                                  .placement = "revive"});
    engine_.Frames(1);
    for (AnalyticsStream stream :
         {AnalyticsStream::Product, AnalyticsStream::Reporting, AnalyticsStream::Attribution})
        Drain(services.client(), stream);

    std::vector<std::string> product;
    for (const auto& line : test::ReadLines(received("product")))
        product.push_back(line["name"]);
    // Looks names up rather than comparing whole lists, since the services may send other events
    // too.
    EXPECT_NE(std::find(product.begin(), product.end(), "nu_enter_ingame"), product.end());
    ASSERT_NE(std::find(product.begin(), product.end(), "gain_coin"), product.end());
    std::vector<std::string> reporting;
    for (const auto& line : test::ReadLines(received("reporting")))
        reporting.push_back(line["name"]);
    EXPECT_NE(std::find(reporting.begin(), reporting.end(), "ad_impression_rewarded"),
              reporting.end());
    EXPECT_NE(std::find(reporting.begin(), reporting.end(), "Total_Ads_Revenue_002"),
              reporting.end());
    EXPECT_FALSE(test::ReadLines(received("attribution")).empty());
}

}  // namespace
}  // namespace cadence
