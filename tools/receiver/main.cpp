// cadence-analytics-receiver: the local stand-in for the game's three analytics collectors.
// POST /<service>/v1/logs takes an OTLP/HTTP JSON logs export request; the request's project
// must be the one configured for the service; records whose "event.id" was seen before are
// dropped; the rest are appended to <out>/<service>.jsonl.
#include <httplib.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/OtlpLogs.h"
#include "tools/receiver/ReceivedEvents.h"

namespace {

// 16,777,216 bytes; httplib refuses a longer body with status 413.
constexpr std::size_t kLargestBatch = 16 * 1024 * 1024;

// Fills in the JSON reply. Status 200 carries an empty partialSuccess object, which in OTLP means
// that no record was rejected, and ignores the message; other statuses carry the code and the
// message.
void Answer(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    const nlohmann::json body = status == 200
                                    ? nlohmann::json{{"partialSuccess", nlohmann::json::object()}}
                                    : nlohmann::json{{"code", status}, {"message", message}};
    response.set_content(body.dump(), "application/json");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Local receiver of Cadence's analytics events"};
    std::string host = "127.0.0.1";
    int port = 8766;
    std::string out = "analytics-received";
    // The keys double as the list of known services: a request for another name gets 404. A
    // --project option replaces an entry or adds one.
    std::map<std::string, std::string> projects = {{"product", "debug-appid"},
                                                   {"reporting", "cadence-reporting"},
                                                   {"attribution", "cadence-attribution"}};
    int delayMs = 0;
    app.add_option("--host", host, "Address to listen on")->capture_default_str();
    app.add_option("--port", port, "Port to listen on; 0 picks a free one")->capture_default_str();
    app.add_option("--out", out, "Folder of the JSON-lines files")->capture_default_str();
    std::vector<std::string> projectPairs;
    app.add_option("--project", projectPairs,
                   "service=id: the project a service's batches must carry (product, reporting, "
                   "attribution)");
    app.add_option("--delay-ms", delayMs, "Wait this long before answering (fault injection)");
    CLI11_PARSE(app, argc, argv);
    for (const std::string& pair : projectPairs) {
        // Splits at the first equals sign, so "product=a=b" sets the id "a=b". When a service is
        // given twice, the last pair wins.
        const auto equals = pair.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "cadence-analytics-receiver: --project wants service=id\n");
            return 2;
        }
        projects[pair.substr(0, equals)] = pair.substr(equals + 1);
    }

    cadence::ReceivedEvents store(out);
    httplib::Server server;
    server.set_payload_max_length(kLargestBatch);
    // Without it the answer waits for the client's delayed ACK: 40 ms per batch.
    server.set_tcp_nodelay(true);
    // The pattern admits letters, digits and underscores, so the captured name, which becomes a
    // file name in the store, holds no slash or dot. Handlers run on several threads: they only
    // read projects and delayMs, and store does its own locking.
    server.Post(R"(/(\w+)/v1/logs)",
                [&](const httplib::Request& request, httplib::Response& response) {
                    // Comes before the checks, so refusals are delayed as well as successes.
                    if (delayMs > 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                    const std::string service = request.matches[1];
                    const auto project = projects.find(service);
                    if (project == projects.end())
                        return Answer(response, 404, "unknown service " + service);
                    const auto batch = cadence::OtlpLogs::Read(request.body);
                    if (!batch)
                        return Answer(response, 400, "not an OTLP JSON logs export request");
                    if (batch->projectId != project->second)
                        return Answer(response, 403, "wrong project for " + service);
                    // A batch made up only of repeats still gets 200, so a client that lost the
                    // first answer can stop resending. After a failed write the ids are forgotten
                    // again, so a resend following the 503 can be stored.
                    const auto outcome = store.Accept(service, *batch);
                    if (!outcome.written) return Answer(response, 503, "cannot store the events");
                    Answer(response, 200, "");
                });

    if (port == 0) {
        // Returns the chosen port, or a negative number on failure; the other branch sets -1 so
        // that one test covers both.
        port = server.bind_to_any_port(host);
    } else if (!server.bind_to_port(host, port)) {
        port = -1;
    }
    if (port < 0) {
        std::fprintf(stderr, "cadence-analytics-receiver: cannot listen on %s\n", host.c_str());
        return 1;
    }
    // ReceiverProcess takes the number after the last colon of this line, so the port must stay
    // last and this must be the first line on stdout.
    std::printf("listening on %s:%d\n", host.c_str(), port);
    // Output to a pipe is buffered in full, so without the flush a parent process would keep
    // waiting for the port.
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
