#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/AnalyticsClient.h"
#include "tests/support/TestSupport.h"

namespace cadence::test {

// Every line of a JSON-lines file, parsed; none when the file does not exist.
inline std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// A test engine (profile and resources, with the attribution start-up template) and an
// analytics client that writes every stream to JSON-lines files, so a test reads back exactly
// what the services sent.
class AnalyticsRig {
public:
    explicit AnalyticsRig(TestEngine::ResourceFiles resources = {})
        : engine_(WithStartup(std::move(resources))), client_(Config(engine_.dataDir())) {}

    static TestEngine::ResourceFiles WithStartup(TestEngine::ResourceFiles resources) {
        resources.emplace_back(
            "Analytics/AttributionStartup.json",
            R"({"components": [{"type": "AttributionStartup", "environment": "sandbox"}]})");
        return resources;
    }

    static AnalyticsClientConfig Config(const std::filesystem::path& dataDir) {
        AnalyticsClientConfig config;
        config.queueFile = dataDir / "analytics-queue.db";
        config.linesFolder = dataDir / "analytics";
        return config;
    }

    AnalyticsClient& client() { return client_; }
    Engine& engine() { return *engine_; }

    // What reached the stream's file so far (after the frame's commit).
    std::vector<nlohmann::json> Sent(AnalyticsStream stream) {
        client_.Tick();
        return ReadLines(engine_.dataDir() / "analytics" /
                         (std::string("analytics-") + StreamName(stream) + ".jsonl"));
    }
    std::vector<std::string> SentNames(AnalyticsStream stream) {
        std::vector<std::string> names;
        for (const nlohmann::json& line : Sent(stream))
            names.push_back(line["name"]);
        return names;
    }

private:
    TestEngine engine_;
    AnalyticsClient client_;
};

}  // namespace cadence::test
