#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/AnalyticsClient.h"
#include "platform/HttpExchange.h"
#include "services/AnalyticDataHelper.h"
#include "services/AnalyticHelper.h"
#include "services/AnalyticsBackend.h"
#include "services/AttributionTokens.h"
#include "services/RevenueHelper.h"
#include "services/TextFetcher.h"

namespace cadence {

class Engine;

// The game's analytics and revenue services over one client, and the frame-loop work they
// need. While it exists, the game's Analytics::Track calls go to the product-analytics
// service. Construct it after the engine and let it go before the engine's last frame.
class AnalyticsServices {
public:
    struct Config {
        AnalyticsClientConfig client;
        AnalyticDataHelper::Settings product;
        AttributionTokens tokens;
        std::string thresholdServer;
        std::string adPlatform;
    };
    // The collectors, projects, tokens and threshold server of the build; the queue and the
    // JSON-lines files in `dataDir`.
    static Config FromBuildSettings(const std::filesystem::path& dataDir);

    explicit AnalyticsServices(Config config);
    ~AnalyticsServices();  // sends the last events, waiting at most 0.3 s
    AnalyticsServices(const AnalyticsServices&) = delete;
    AnalyticsServices& operator=(const AnalyticsServices&) = delete;

    // Starts the three services and the threshold refresh.
    void Start();
    // Adds Tick to the end of every frame of `engine`.
    void Attach(Engine& engine);
    // Sends and commits the frame's events; runs the answers of finished requests.
    void Tick();

    AnalyticsClient& client() { return client_; }
    AnalyticsBackend& backend() { return backend_; }
    RevenueHelper& revenue() { return revenue_; }

private:
    class ProductSink;

    AnalyticsClient client_;
    HttpExchange thresholdHttp_;
    HttpTextFetcher thresholdFetcher_;
    AnalyticsBackend backend_;
    AnalyticDataHelper product_;
    AnalyticHelper reporting_;
    RevenueHelper revenue_;
    std::unique_ptr<ProductSink> sink_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cadence
