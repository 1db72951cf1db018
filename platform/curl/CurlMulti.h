#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <functional>
#include <unordered_map>

namespace cadence {

// The one driver of libcurl's multi interface behind both HTTP facilities (downloads and
// small exchanges): it holds the running easy handles, moves them on without threads of its
// own, and tells each owner once when its transfer ended. Main thread only.
class CurlMulti {
public:
    using Ended = std::function<void(CURLcode result)>;

    CurlMulti();
    ~CurlMulti();  // removes what still runs without calling back; the owners clean up
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // Starts `easy`; `ended` runs from Perform once, after the handle left the driver. False
    // when libcurl refuses the handle (nothing is kept then).
    bool Add(CURL* easy, Ended ended);
    // Stops `easy` without calling back; the caller still owns and cleans up the handle.
    void Remove(CURL* easy);
    // Stops every transfer, calling each back with CURLE_ABORTED_BY_CALLBACK.
    void Cancel();
    // Moves every transfer as far as the network allows and runs the callbacks of those
    // that ended. A callback may add or remove transfers.
    void Perform();
    // Blocks until a transfer has something to do or `milliseconds` pass.
    void Wait(int milliseconds);
    std::size_t size() const { return running_.size(); }

private:
    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, Ended> running_;
};

}  // namespace cadence
