#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/EventName.h"
#include "platform/AnalyticsClient.h"
#include "platform/CurrentInstance.h"
#include "services/ReportBuffer.h"

namespace cadence {

// The product-analytics service: the game's main event stream with super properties (sent
// with every event) and user properties. Events raised before Start are buffered and replayed
// by it; after Start, no event leaves a device whose profile country is in `exclude`.
class AnalyticDataHelper : public CurrentInstance<AnalyticDataHelper> {
public:
    // How the service reports: Normal queues and sends; Debug also logs every event as it is
    // raised, to check an integration; DebugOnly logs and sends nothing, so a test build
    // never mixes its events into the real data.
    enum class Mode { Normal, Debug, DebugOnly };
    // "normal", "debug" or "debug_only"; anything else is logged and counts as Normal.
    static Mode ParseMode(std::string_view text);

    // The project identifier (appId) and the receiver address are the product collector's,
    // in the client's configuration.
    struct Settings {
        bool enableLog = false;
        Mode mode = Mode::Normal;
    };
    AnalyticDataHelper(AnalyticsClient& client, Settings settings);
    ~AnalyticDataHelper();  // sends the application-end event unless End did

    // Sets the super and user properties, sends the automatic events and replays the buffer.
    void Start();
    // Sends the application-end event once.
    void End();

    // Send, or buffer before Start. Without an instance the event is dropped.
    static void Track(EventName name, const nlohmann::json& properties = nullptr);
    static void Track(std::string_view name, const nlohmann::json& properties = nullptr);
    // One user property; neither buffered nor held back by the country exclusion.
    static void UserSet(EventName name, const nlohmann::json& value);
    static void UserSet(std::string_view name, const nlohmann::json& value);

    static constexpr std::array<std::string_view, 6> exclude = {"IN", "IQ", "NP", "PK", "BD", "DZ"};
    bool initialised() const { return initialised_; }
    const std::vector<ReportBuffer>& reportDatas() const { return reportDatas_; }

private:
    void Send(std::string_view name, const nlohmann::json& properties);
    void SendNow(std::string_view name, const nlohmann::json& properties);
    void SetUser(std::string_view name, const nlohmann::json& value);
    // Hands the event to the client, or only to the log, as the mode says.
    void Deliver(AnalyticsEvent event, const nlohmann::json& properties);

    AnalyticsClient& client_;
    Settings settings_;
    nlohmann::json superProperties_ = nlohmann::json::object();
    std::vector<ReportBuffer> reportDatas_;
    bool initialised_ = false;
    bool ended_ = false;
};

}  // namespace cadence
