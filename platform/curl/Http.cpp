/*
 * Runs downloads as libcurl easy handles that the current Http moves forward. Send configures the
 * handle and hands it to the driver; from then on Http::Update drives everything, with OnHeader
 * and OnData filling the request's Impl and Ended settling the outcome. Body bytes go either to
 * the receiver or, without one, into data. Callers poll isDone and then read the result. Either
 * side may be destroyed first: the request withdraws its handle, and Http cancels what still runs.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "platform/curl/CurlMulti.h"

namespace cadence {

// libcurl holds raw pointers to this object, its error buffer and its header list, so it must keep
// its address until Release has cleaned up the handle.
struct HttpRequest::Impl {
    std::string url;
    std::vector<std::string> headerLines;
    std::shared_ptr<HttpReceiver> receiver;
    CURL* easy = nullptr;
    curl_slist* sentHeaders = nullptr;
    Http* owner = nullptr;  // set while the transfer runs

    Result result = Result::InProgress;
    // Set for every outcome, failures included; result tells them apart.
    bool done = false;
    long code = 0;
    std::string statusLine;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    bool headersDone = false;
    // Stays -1 while the length is unknown.
    std::int64_t contentLength = -1;
    std::uint64_t received = 0;
    Bytes data;
    std::string error;
    char curlError[CURL_ERROR_SIZE] = {};

    void Finish(Result outcome, std::string reason) {
        result = outcome;
        error = std::move(reason);
        done = true;
    }
    void HeadersComplete();
    void Ended(CURLcode rc);
    void Release();
};

struct Http::Impl {
    CurlMulti multi;
};

namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool SameName(std::string_view a, std::string_view b) {
    // Passing both end iterators makes names of different length unequal. The casts matter because
    // tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::size_t OnHeader(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<HttpRequest::Impl*>(user);
    const std::string_view line(buffer, size * count);
    if (line.starts_with("HTTP/")) {
        // A new response (after an interim 1xx one): forget the previous headers.
        request->statusLine = Trim(line);
        request->responseHeaders.clear();
    } else if (line == "\r\n" || line == "\n") {
        long code = 0;
        curl_easy_getinfo(request->easy, CURLINFO_RESPONSE_CODE, &code);
        // An interim response also ends in a blank line. For 100 followed by 200, the first blank
        // line is passed over and only the second completes the headers.
        if (code >= 200) request->HeadersComplete();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so a value may contain more of them. "Content-Type:
        // text/plain" becomes "Content-Type" and "text/plain", with the line ending trimmed off.
        request->responseHeaders.emplace_back(Trim(line.substr(0, colon)),
                                              Trim(line.substr(colon + 1)));
    }
    return size * count;
}

std::size_t OnData(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<HttpRequest::Impl*>(user);
    const std::size_t length = size * count;
    if (!request->headersDone) request->HeadersComplete();  // file URLs have no header block
    const std::span<const std::uint8_t> chunk(reinterpret_cast<const std::uint8_t*>(buffer),
                                              length);
    if (request->receiver) {
        if (!request->receiver->ReceiveData(chunk)) return 0;  // refused: ends the transfer
    } else {
        request->data.insert(request->data.end(), chunk.begin(), chunk.end());
    }
    request->received += length;
    return length;
}

}  // namespace

void HttpRequest::Impl::HeadersComplete() {
    headersDone = true;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    contentLength = length;
    // The receiver sees 0 both for an unknown length and for an empty body.
    if (receiver) receiver->ReceiveContentLength(length > 0 ? std::uint64_t(length) : 0);
}

void HttpRequest::Impl::Ended(CURLcode rc) {
    // The driver has already dropped the handle, and Http may be on its way out, so Release must
    // not reach for either later.
    owner = nullptr;
    if (rc == CURLE_ABORTED_BY_CALLBACK) {  // the facility went away first
        Finish(Result::ConnectionError, "Request aborted");
        return;
    }
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    // The status is checked before rc so that an HTTP error is reported as such even when the
    // transfer also broke off. If a receiver refuses the body of a 404, rc is a write error, yet
    // the result is ProtocolError with the server's status line.
    if (code >= 400) {
        Finish(Result::ProtocolError,
               statusLine.empty() ? "HTTP " + std::to_string(code) : statusLine);
        return;
    }
    if (rc != CURLE_OK) {
        // libcurl does not fill the detail buffer for every error, so the generic text stands in
        // when it is empty.
        Finish(Result::ConnectionError, curlError[0] ? curlError : curl_easy_strerror(rc));
        return;
    }
    std::string reason;
    // Reached only after a complete transfer with a status below 400, so a receiver never
    // finalises a partial body or an error page.
    if (receiver && !receiver->CompleteContent(reason)) {
        Finish(Result::DataProcessingError, reason);
        return;
    }
    Finish(Result::Success, {});
}

// The order matters: the handle leaves the driver before it is cleaned up, and the header list is
// freed last because libcurl uses it without copying. Clearing the pointers makes a second call
// harmless, as when the destructor follows Abort.
void HttpRequest::Impl::Release() {
    if (owner) owner->impl_->multi.Remove(easy);
    owner = nullptr;
    if (easy) curl_easy_cleanup(easy);
    easy = nullptr;
    curl_slist_free_all(sentHeaders);
    sentHeaders = nullptr;
}

HttpRequest::HttpRequest(std::string url) : impl_(std::make_unique<Impl>()) {
    impl_->url = url.starts_with("/") ? "file://" + url : std::move(url);
}

HttpRequest::~HttpRequest() {
    impl_->Release();
}

const std::string& HttpRequest::url() const {
    return impl_->url;
}

void HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    impl_->headerLines.push_back(std::string(name) + ": " + std::string(value));
}

void HttpRequest::SetReceiver(std::shared_ptr<HttpReceiver> receiver) {
    impl_->receiver = std::move(receiver);
}

HttpReceiver* HttpRequest::receiver() const {
    return impl_->receiver.get();
}

void HttpRequest::Send() {
    Impl& r = *impl_;
    r.easy = curl_easy_init();
    if (!r.easy) {
        r.Finish(Result::ConnectionError, "cannot create a transfer");
        return;
    }
    curl_easy_setopt(r.easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(r.easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(r.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(r.easy, CURLOPT_BUFFERSIZE, long(HttpReceiver::kReceiveBufferSize));
    curl_easy_setopt(r.easy, CURLOPT_ERRORBUFFER, r.curlError);
    curl_easy_setopt(r.easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(r.easy, CURLOPT_HEADERDATA, &r);
    curl_easy_setopt(r.easy, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(r.easy, CURLOPT_WRITEDATA, &r);
    for (const std::string& line : r.headerLines)
        r.sentHeaders = curl_slist_append(r.sentHeaders, line.c_str());
    curl_easy_setopt(r.easy, CURLOPT_HTTPHEADER, r.sentHeaders);
    Http& http = Http::Current();
    // The callback captures the Impl by reference, which holds because the destructor withdraws
    // the handle before the Impl goes. On refusal owner stays null, so Release only cleans up the
    // handle and does not call the driver.
    if (!http.impl_->multi.Add(r.easy, [&r](CURLcode rc) { r.Ended(rc); })) {
        r.Finish(Result::ConnectionError, "cannot start the transfer");
        return;
    }
    r.owner = &http;
}

void HttpRequest::Abort() {
    if (impl_->done) return;
    // Withdraws the transfer first, so Ended cannot run afterwards and replace this outcome.
    impl_->Release();
    impl_->Finish(Result::ConnectionError, "Request aborted");
}

bool HttpRequest::isDone() const {
    return impl_->done;
}

HttpRequest::Result HttpRequest::result() const {
    return impl_->result;
}

long HttpRequest::responseCode() const {
    return impl_->code;
}

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
    // When a header is repeated, the first one received is returned.
    for (const auto& [key, value] : impl_->responseHeaders)
        if (SameName(key, name)) return value;
    return std::nullopt;
}

const std::string& HttpRequest::error() const {
    return impl_->error;
}

float HttpRequest::downloadProgress() const {
    if (impl_->receiver) return impl_->receiver->GetProgress();
    // Without a known positive length, progress jumps from 0 to 1 when the request is done, even
    // if it failed. Otherwise 256 of 1024 bytes gives 0.25.
    if (impl_->contentLength <= 0) return impl_->done ? 1.0f : 0.0f;
    return float(impl_->received) / float(impl_->contentLength);
}

std::uint64_t HttpRequest::downloadedBytes() const {
    return impl_->received;
}

// Stays empty when a receiver is set, since the chunks go there instead; the same holds for text.
const Bytes& HttpRequest::data() const {
    return impl_->data;
}

std::string HttpRequest::text() const {
    return std::string(impl_->data.begin(), impl_->data.end());
}

Http::Http() : impl_(std::make_unique<Impl>()) {}

Http::~Http() {
    // Runs while impl_ still exists, so each unfinished request is marked as aborted and forgets
    // this object before it goes.
    impl_->multi.Cancel();
}

void Http::Update() {
    impl_->multi.Perform();
}

void Http::Wait(float seconds) {
    // Truncates to whole milliseconds: 0.25 gives 250, and anything under 0.001 does not block.
    impl_->multi.Wait(int(seconds * 1000.0f));
}

std::size_t Http::activeCount() const {
    return impl_->multi.size();
}

}  // namespace cadence
