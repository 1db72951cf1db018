/*
 * Builds the analytics services over one client, routes the game's Analytics::Track calls into the
 * product service through a sink, and drives the shared work once per frame. Start launches the
 * backend check before the product and revenue services; Tick then logs a failed check, polls the
 * threshold requests and lets the client work. Destruction runs the other way: sink off, end
 * event, short flush.
 */
#include "services/AnalyticsServices.h"

#include <cadence/BuildSettings.h>

#include <unistd.h>
#include <system_error>

#include "platform/Analytics.h"
#include "platform/Engine.h"

namespace cadence {
namespace {

// Ready when the reporting stream has somewhere to go: an http(s) collector, or a lines
// folder the game may write to.
bool ReportingDestinationUsable(const std::string& url, const std::filesystem::path& folder) {
    if (!url.empty()) return url.starts_with("http://") || url.starts_with("https://");
    // With an error code, a failure becomes a false result instead of an exception, and a folder
    // that already exists is no error. It may still be read-only, hence the access test.
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    return !code && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

class AnalyticsServices::ProductSink : public AnalyticsSink {
public:
    void Track(std::string_view event, const nlohmann::json& properties) override {
        AnalyticDataHelper::Track(event, properties);
    }
};

AnalyticsServices::Config AnalyticsServices::FromBuildSettings(
    const std::filesystem::path& dataDir) {
    namespace bs = build_settings;
    Config config;
    config.client.queueFile = dataDir / "analytics-queue.db";
    config.client.linesFolder = dataDir / "analytics";
    // Start picks an entry by the number of its AnalyticsStream, so the order here has to match
    // that enum.
    config.client.collectors = {
        AnalyticsCollector{bs::kAnalyticsProductUrl.Text(), bs::kAnalyticsProductProject.Text()},
        AnalyticsCollector{bs::kAnalyticsReportingUrl.Text(),
                           bs::kAnalyticsReportingProject.Text()},
        AnalyticsCollector{bs::kAnalyticsAttributionUrl.Text(),
                           bs::kAnalyticsAttributionProject.Text()}};
    config.product.mode = AnalyticDataHelper::ParseMode(bs::kAnalyticsProductMode.Text());
    config.tokens = AttributionTokens::FromBuildSettings();
    config.thresholdServer = bs::kRevenueThresholdServer.Text();
    config.adPlatform = bs::kAdPlatformName.Text();
    return config;
}

AnalyticsServices::AnalyticsServices(Config config)
    : client_(std::move(config.client)),
      thresholdFetcher_(thresholdHttp_, config.thresholdServer),
      product_(client_, std::move(config.product)),
      reporting_(client_, backend_, std::move(config.tokens)),
      revenue_(thresholdFetcher_, {.adPlatform = std::move(config.adPlatform)}),
      sink_(std::make_unique<ProductSink>()) {
    Analytics::SetSink(sink_.get());
}

AnalyticsServices::~AnalyticsServices() {
    // Detached first, so that no Track call arrives through the sink while the services are being
    // torn down. End comes before the flush so that its event is among those flushed.
    Analytics::SetSink(nullptr);
    product_.End();
    // Long enough for a local collector to take the last events, short enough not to hold up
    // quitting.
    client_.Flush(std::chrono::milliseconds(300));
}

void AnalyticsServices::Start() {
    const AnalyticsClientConfig& config = client_.config();
    // The check runs on another thread, so it gets its own copies of the address and the folder.
    backend_.Start(
        [url = config.collectors[static_cast<int>(AnalyticsStream::Reporting)].url,
         folder = config.linesFolder] { return ReportingDestinationUsable(url, folder); });
    product_.Start();
    revenue_.Start();
}

void AnalyticsServices::Attach(Engine& engine) {
    // The hook can outlive this object; once alive_ is gone the lock fails and Tick is not called
    // on a dead `this`.
    std::weak_ptr<bool> alive = alive_;
    engine.AddStageHook(FrameStage::Present, [this, alive](float) {
        if (alive.lock()) Tick();
    });
}

void AnalyticsServices::Tick() {
    backend_.Update();
    thresholdHttp_.Poll();
    client_.Tick();
}

}  // namespace cadence
