#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/HttpExchange.h"

namespace cadence {

// Fetches a small text file from a server, answering once on the frame loop: the text, or
// nullopt on a network error or a status other than 2xx (with the reason logged).
class TextFetcher {
public:
    virtual ~TextFetcher() = default;
    using Callback = std::function<void(std::optional<std::string> text)>;
    virtual void Fetch(const std::string& path, Callback done) = 0;
};

// A TextFetcher over an HttpExchange the owner polls once per frame, resolving paths against
// a base address.
class HttpTextFetcher : public TextFetcher {
public:
    HttpTextFetcher(HttpExchange& http, std::string baseUrl, long timeoutMs = 10000);
    void Fetch(const std::string& path, Callback done) override;

private:
    HttpExchange& http_;
    std::string baseUrl_;
    long timeoutMs_;
};

}  // namespace cadence
