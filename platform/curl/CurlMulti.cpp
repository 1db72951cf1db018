/*
 * Keeps running_ in step with the handles given to libcurl, so an entry there stands for a
 * transfer whose owner has not been told of its end. Perform, Cancel and Remove each take the
 * entry out first, which is what keeps a callback from running twice.
 */
#include "platform/curl/CurlMulti.h"

#include <utility>

namespace cadence {

CurlMulti::CurlMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlMulti::~CurlMulti() {
    for (const auto& [easy, ended] : running_)
        curl_multi_remove_handle(multi_, easy);
    // The callbacks may own their easy handles, which must be cleaned up before
    // curl_global_cleanup. Left to the member's own destruction, that would happen after it.
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

bool CurlMulti::Add(CURL* easy, Ended ended) {
    if (!multi_ || curl_multi_add_handle(multi_, easy) != CURLM_OK) return false;
    running_.emplace(easy, std::move(ended));
    return true;
}

void CurlMulti::Remove(CURL* easy) {
    if (running_.erase(easy) != 0) curl_multi_remove_handle(multi_, easy);
}

void CurlMulti::Cancel() {
    // Iterates over a detached table, since a callback that adds a transfer would otherwise change
    // the map under the loop.
    std::unordered_map<CURL*, Ended> stopped = std::move(running_);
    running_.clear();
    for (auto& [easy, ended] : stopped) {
        curl_multi_remove_handle(multi_, easy);
        ended(CURLE_ABORTED_BY_CALLBACK);
    }
}

void CurlMulti::Perform() {
    if (running_.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // The message does not survive the removal of its handle, so handle and result are copied
        // out first.
        const CURLcode result = message->data.result;
        const auto it = running_.find(easy);
        if (it == running_.end()) continue;
        // Out of the table before the callback, which may free the handle or start others.
        Ended ended = std::move(it->second);
        running_.erase(it);
        curl_multi_remove_handle(multi_, easy);
        ended(result);
    }
}

void CurlMulti::Wait(int milliseconds) {
    // Without transfers the poll would just sleep for the whole timeout.
    if (running_.empty()) return;
    curl_multi_poll(multi_, nullptr, 0, milliseconds < 0 ? 0 : milliseconds, nullptr);
}

}  // namespace cadence
