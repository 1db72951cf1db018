#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cadence {

class CurlMulti;

// Small HTTP requests (a GET, or a POST of a body already in memory) carried out on the
// same libcurl multi driver as the downloads of Http, one of its own. Nothing blocks: Poll, called
// once per frame, moves every transfer on and runs the callbacks of those that finished, on the
// caller's thread. Only http and https addresses are followed, and no redirects.
class HttpExchange {
public:
    struct Response {
        long status = 0;  // the HTTP status; 0 when no answer came
        std::string body;
        std::string error;  // why no answer came; empty otherwise
        bool answered() const { return status != 0; }
    };
    using Callback = std::function<void(Response)>;

    HttpExchange();
    ~HttpExchange();  // abandons unfinished transfers without calling back
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    void Get(const std::string& url, long timeoutMs, Callback done);
    void Post(const std::string& url, std::string body, std::vector<std::string> headers,
              long timeoutMs, Callback done);
    void Poll();
    std::size_t active() const;

private:
    struct Transfer;
    void Start(std::shared_ptr<Transfer> transfer, const std::string& url, long timeoutMs);
    std::unique_ptr<CurlMulti> driver_;
};

}  // namespace cadence
