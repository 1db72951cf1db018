#include "services/AnalyticDataHelper.h"

#include <algorithm>

#include "data/GameDataManager.h"
#include "platform/Device.h"
#include "platform/GameDebug.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "services/AnalyticsValues.h"
#include "services/AttributionStartup.h"

namespace cadence {
namespace {

// Set once the installation event has been sent from this profile.
constexpr std::string_view kInstallReportedKey = "AnalyticsInstallReported";
// 1 from Start to End. Still 1 at a start means the last run never ended cleanly: a crash, a
// fatal signal, a kill or a power loss. Nothing runs inside a signal handler for this.
constexpr std::string_view kSessionOpenKey = "AnalyticsSessionOpen";

}  // namespace

AnalyticDataHelper::AnalyticDataHelper(AnalyticsClient& client, Settings settings)
    : client_(client), settings_(std::move(settings)) {}

AnalyticDataHelper::~AnalyticDataHelper() {
    End();
}

void AnalyticDataHelper::End() {
    if (!initialised_ || ended_) return;
    ended_ = true;
    Send("app_end", nullptr);
    if (Preferences::HasCurrent()) Preferences::Current().SetInt(kSessionOpenKey, 0);
}

void AnalyticDataHelper::Start() {
    if (initialised_) return;
    // The exclusion reads the profile's country; fill it from the device the first time.
    if (GameDataManager::CountryCode().empty()) {
        if (const auto country = Device::CountryCode()) GameDataManager::SetCountryCode(*country);
    }
    GameDataManager::UpdateLastGamePlayed();
    const std::string abTest = GameDataManager::ABTestName();
    const int memory = GameDataManager::SystemMemorySize();
    const int retentionDay = GameDataManager::UserRetentionDay();
    superProperties_ = {{"abTest", abTest}, {"memoryRam", memory}, {"lt", retentionDay}};
    // The project identifier is a build setting and stays out of the log.
    if (settings_.enableLog)
        GameDebug::Log("product analytics for installation {0}", client_.installationId());

    AttributionStartup::Create();
    initialised_ = true;
    // The service's own events: the crash of the last run, application start, and
    // installation once per profile.
    Preferences& store = Preferences::Current();
    if (store.GetInt(kSessionOpenKey) == 1) Send("app_crash", {{"reason", "unclean_shutdown"}});
    store.SetInt(kSessionOpenKey, 1);
    Send("app_start", nullptr);
    if (store.GetInt(kInstallReportedKey) != 1) {
        Send("app_install", nullptr);
        store.SetInt(kInstallReportedKey, 1);
    }
    SetUser("user_lt", retentionDay);
    SetUser("user_ab", abTest);
    SetUser("user_ram", memory);

    std::vector<ReportBuffer> buffered = std::move(reportDatas_);
    reportDatas_.clear();
    for (const ReportBuffer& report : buffered)
        Send(report.eventName, report.datas);
}

AnalyticDataHelper::Mode AnalyticDataHelper::ParseMode(std::string_view text) {
    if (text == "normal") return Mode::Normal;
    if (text == "debug") return Mode::Debug;
    if (text == "debug_only") return Mode::DebugOnly;
    Log::Error("unknown product analytics mode \"" + std::string(text) + "\"; reporting normally");
    return Mode::Normal;
}

void AnalyticDataHelper::Track(EventName name, const nlohmann::json& properties) {
    Track(ToString(name), properties);
}

void AnalyticDataHelper::Track(std::string_view name, const nlohmann::json& properties) {
    if (HasCurrent()) Current().Send(name, properties);
}

void AnalyticDataHelper::UserSet(EventName name, const nlohmann::json& value) {
    UserSet(ToString(name), value);
}

void AnalyticDataHelper::UserSet(std::string_view name, const nlohmann::json& value) {
    if (HasCurrent()) Current().SetUser(name, value);
}

void AnalyticDataHelper::Send(std::string_view name, const nlohmann::json& properties) {
    if (!initialised_) {
        reportDatas_.push_back({std::string(name), properties});
        return;
    }
    const std::string country = GameDataManager::CountryCode();
    if (std::find(exclude.begin(), exclude.end(), country) != exclude.end()) return;
    SendNow(name, properties);
}

void AnalyticDataHelper::SendNow(std::string_view name, const nlohmann::json& properties) {
    AnalyticsEvent event(AnalyticsStream::Product, std::string(name));
    AppendJsonAttributes(superProperties_, event.attributes);
    AppendJsonAttributes(properties, event.attributes);
    Deliver(std::move(event), properties);
}

void AnalyticDataHelper::SetUser(std::string_view name, const nlohmann::json& value) {
    AnalyticsEvent event(AnalyticsStream::Product, "user_set");
    const nlohmann::json property = {{name, value}};
    AppendJsonAttributes(property, event.attributes);
    Deliver(std::move(event), property);
}

void AnalyticDataHelper::Deliver(AnalyticsEvent event, const nlohmann::json& properties) {
    if (settings_.mode != Mode::Normal)
        Log::Info("product analytics " +
                  std::string(settings_.mode == Mode::Debug ? "(debug): " : "(debug only): ") +
                  event.name + " " + (properties.is_null() ? "{}" : properties.dump()));
    if (settings_.mode != Mode::DebugOnly) client_.Send(std::move(event));
}

}  // namespace cadence
