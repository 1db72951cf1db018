#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace cadence {

// Where analytics events go. The game reports through Analytics::Track; the back end behind
// it (a file or HTTP sink, a vendor tracker, or the in-memory recorder) is chosen at start-up.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Track(std::string_view event, const nlohmann::json& properties) = 0;
};

class Analytics {
public:
    // Events go to `sink` from now on; nullptr drops them. The sink must outlive its use.
    static void SetSink(AnalyticsSink* sink);
    static void Track(std::string_view event,
                      const nlohmann::json& properties = nlohmann::json::object());
};

// Keeps every event in memory, in order; used until a real receiver is wired and by tests.
class AnalyticsRecorder : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        nlohmann::json properties;
    };
    void Track(std::string_view event, const nlohmann::json& properties) override {
        events_.push_back({std::string(event), properties});
    }
    const std::vector<Event>& events() const { return events_; }
    // How many events of that name were tracked.
    int Count(std::string_view name) const {
        int n = 0;
        for (const Event& e : events_)
            n += e.name == name;
        return n;
    }
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace cadence
