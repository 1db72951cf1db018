/*
 * Performs small GET and POST requests that collect the whole response in memory and report it
 * through one callback. Get and Post fill a Transfer, and Start configures its handle and gives
 * the driver a closure that shares ownership of it. Poll has to be called repeatedly, as transfers
 * advance and callbacks for started ones run only there. If the exchange is destroyed first, its
 * pending callbacks are dropped without being called.
 */
#include "platform/HttpExchange.h"

#include <curl/curl.h>

#include "platform/curl/CurlMulti.h"

namespace cadence {

// Owns everything libcurl points into during the request. The driver removes the handle before it
// lets go of the closure, so this destructor cleans up a handle that is no longer attached.
struct HttpExchange::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::string responseBody;
    Callback done;

    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

HttpExchange::Response Failure(std::string error) {
    HttpExchange::Response response;
    response.error = std::move(error);
    return response;
}

}  // namespace

HttpExchange::HttpExchange() : driver_(std::make_unique<CurlMulti>()) {}
HttpExchange::~HttpExchange() = default;

void HttpExchange::Get(const std::string& url, long timeoutMs, Callback done) {
    auto transfer = std::make_shared<Transfer>();
    transfer->done = std::move(done);
    Start(std::move(transfer), url, timeoutMs);
}

void HttpExchange::Post(const std::string& url, std::string body, std::vector<std::string> headers,
                        long timeoutMs, Callback done) {
    auto transfer = std::make_shared<Transfer>();
    transfer->done = std::move(done);
    transfer->requestBody = std::move(body);
    for (const std::string& header : headers)
        transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    // No "Expect: 100-continue" round trip before each batch.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    Start(std::move(transfer), url, timeoutMs);
}

void HttpExchange::Start(std::shared_ptr<Transfer> transfer, const std::string& url,
                         long timeoutMs) {
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    if (!easy) {
        // Failures to start are reported from within Get or Post, so the callback can run before
        // they return.
        transfer->done(Failure("cannot create a transfer"));
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The same limit covers connecting and the whole transfer: with 5000, the request ends after
    // five seconds at the latest, however far it got.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->responseBody);
    // Headers mark a POST: Post always adds at least "Expect:", while Get adds none. Setting
    // POSTFIELDS is what switches the method. libcurl does not copy that body, so it has to live
    // in the Transfer, and the explicit size lets it contain zero bytes.
    if (transfer->headers) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->requestBody.size()));
    }
    // The driver keeps the transfer alive until it ended; dropped unheard when abandoned.
    const bool started = driver_->Add(easy, [transfer](CURLcode result) {
        Response response;
        // OK means only that the exchange completed. A 404 or 500 also lands here, with its status
        // and body, so callers must check the status themselves.
        if (result == CURLE_OK) {
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
            response.body = std::move(transfer->responseBody);
        } else {
            // libcurl's own text, not the detail buffer: that one names the host, and server
            // addresses are build settings the game does not show.
            response.error = curl_easy_strerror(result);
        }
        transfer->done(std::move(response));
    });
    // The closure captured a copy of the pointer, so the transfer and its callback still exist
    // here after the driver has refused the handle.
    if (!started) transfer->done(Failure("cannot start the transfer"));
}

void HttpExchange::Poll() {
    driver_->Perform();
}

std::size_t HttpExchange::active() const {
    return driver_->size();
}

}  // namespace cadence
