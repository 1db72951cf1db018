#include <gtest/gtest.h>

#include "platform/Http.h"
#include "platform/HttpExchange.h"
#include "tests/support/TestServers.h"

namespace cadence {
namespace {

// Both facilities run on the one multi driver; each must let go of its transfers cleanly
// when it ends first: a download is told it was aborted, an exchange is dropped unheard,
// and neither touches the driver afterwards (the sanitizer build checks that).
TEST(HttpTest, FacilitiesEndingMidTransferAbortDownloadsAndDropExchangesUnheard) {
    test::TempDir dir;
    test::WriteFile(dir / "server" / "slow.bin", std::string(1000, 'x'));
    const auto server = test::TestServer::Content(dir / "server", {"--stall", "30"});
    const std::string url = server->base() + "slow.bin";
    auto request = std::make_unique<HttpRequest>(url);
    bool heard = false;
    {
        Http http;
        HttpExchange exchange;
        request->Send();
        exchange.Get(url, 10000, [&](HttpExchange::Response) { heard = true; });
        // Until the stalled body: the headers are in, nothing more comes.
        for (int i = 0; i < 500 && request->responseCode() == 0; ++i) {
            http.Update();
            exchange.Poll();
            http.Wait(0.01f);
        }
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_FALSE(request->isDone());
        EXPECT_EQ(http.activeCount(), 1u);
        EXPECT_EQ(exchange.active(), 1u);
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_FALSE(heard);
    request.reset();
}

TEST(HttpTest, AbortedDownloadLeavesTheDriverAndOthersFinish) {
    test::TempDir dir;
    test::WriteFile(dir / "server" / "a.bin", std::string(5000, 'a'));
    const auto server = test::TestServer::Content(dir / "server");
    Http http;
    HttpRequest aborted(server->base() + "a.bin");
    HttpRequest kept(server->base() + "a.bin");
    aborted.Send();
    kept.Send();
    aborted.Abort();
    EXPECT_EQ(http.activeCount(), 1u);
    for (int i = 0; i < 500 && !kept.isDone(); ++i) {
        http.Update();
        http.Wait(0.01f);
    }
    EXPECT_EQ(kept.result(), HttpRequest::Result::Success) << kept.error();
    EXPECT_EQ(kept.text(), std::string(5000, 'a'));
    EXPECT_EQ(aborted.error(), "Request aborted");
    EXPECT_EQ(http.activeCount(), 0u);
}

}  // namespace
}  // namespace cadence
