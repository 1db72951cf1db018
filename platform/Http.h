#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Crypto.h"
#include "platform/CurrentInstance.h"

namespace cadence {

class HttpRequest;

// Takes a response body as it arrives instead of holding it in memory. The HTTP facility
// calls these from Http::Update on the main thread, in this order: ReceiveContentLength once
// the headers are in, ReceiveData for every chunk (at most kReceiveBufferSize bytes), and
// CompleteContent when the body ended without a transfer error and with a status below 400.
class HttpReceiver {
public:
    static constexpr std::size_t kReceiveBufferSize = 204800;

    virtual ~HttpReceiver() = default;
    // `length` is the body length the response announced, 0 when it announced none.
    virtual void ReceiveContentLength(std::uint64_t length) = 0;
    // False refuses the chunk, which ends the transfer as failed.
    virtual bool ReceiveData(std::span<const std::uint8_t> chunk) = 0;
    // False (with the reason in `error`) turns the finished transfer into a failed one.
    virtual bool CompleteContent(std::string& error) = 0;
    // 0..1 while receiving.
    virtual float GetProgress() const = 0;
};

// One GET request, sent through the current Http facility. URLs may be http://, https://,
// file:// or an absolute local path (read as a file URL).
class HttpRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    explicit HttpRequest(std::string url);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const;
    // Before Send only.
    void SetRequestHeader(std::string_view name, std::string_view value);
    void SetReceiver(std::shared_ptr<HttpReceiver> receiver);
    HttpReceiver* receiver() const;

    void Send();
    // Stops the transfer; the request ends as a connection error "Request aborted".
    void Abort();

    bool isDone() const;
    Result result() const;
    // The status of the last response (0 for file URLs and before the headers arrive).
    long responseCode() const;
    // A header of the response, matched without regard to case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // Empty on success; the status line ("HTTP/1.1 404 Not Found") for statuses of 400 and
    // more; the transfer's reason otherwise.
    const std::string& error() const;
    // The receiver's progress, else received bytes over the announced length (0 if none).
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const;
    // The body, when no receiver takes it.
    const Bytes& data() const;
    std::string text() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Runs the transfers of every sent request, without threads of its own: Update, called once
// per frame, moves each one as far as the network allows and finishes those that ended.
class Http : public CurrentInstance<Http> {
public:
    Http();
    ~Http();

    void Update();
    // Blocks until a transfer has something to do or `seconds` pass. For headless loops that
    // must not outrun the network.
    void Wait(float seconds);
    std::size_t activeCount() const;

    struct Impl;

private:
    friend class HttpRequest;
    std::unique_ptr<Impl> impl_;
};

}  // namespace cadence
