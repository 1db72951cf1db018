/*
 * Joins a path to a base address, requests it through the HttpExchange and hands the caller the
 * body or nullopt.
 */
#include "services/TextFetcher.h"

#include "platform/Log.h"

namespace cadence {

HttpTextFetcher::HttpTextFetcher(HttpExchange& http, std::string baseUrl, long timeoutMs)
    : http_(http), baseUrl_(std::move(baseUrl)), timeoutMs_(timeoutMs) {
    // With trailing slashes gone, Fetch controls the separator: "base//" and "a.txt" give
    // "base/a.txt".
    while (!baseUrl_.empty() && baseUrl_.back() == '/')
        baseUrl_.pop_back();
}

void HttpTextFetcher::Fetch(const std::string& path, Callback done) {
    const std::string url = baseUrl_ + (path.starts_with('/') ? "" : "/") + path;
    // The path and callback are captured by value because the answer may arrive after Fetch has
    // returned.
    http_.Get(url, timeoutMs_, [path, done = std::move(done)](HttpExchange::Response response) {
        if (response.status >= 200 && response.status < 300) {
            done(std::move(response.body));
            return;
        }
        // The path only: the server's address is a build setting the game does not show.
        Log::Warning(
            "cannot fetch " + path + ": " +
            (response.answered() ? "status " + std::to_string(response.status) : response.error));
        done(std::nullopt);
    });
}

}  // namespace cadence
