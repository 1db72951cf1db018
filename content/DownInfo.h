#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Http.h"

namespace cadence {

// One request of the download manager, waiting or running.
struct DownInfo {
    // Called once when the request ends, with the finished request (read its result) and the
    // caller's tag.
    using OnLoad = std::function<void(const std::shared_ptr<HttpRequest>&, const std::string&)>;
    using OnProgress = std::function<void(float)>;

    DownInfo(std::string url, std::string path, std::string tag, OnLoad onload,
             OnProgress onProgress, bool download);

    std::string url;   // the de-duplication key
    std::string path;  // relative content path; downloads go to the cache under it
    std::string tag;
    OnLoad onload;
    OnProgress onProgress;
    bool download = false;  // save the response to the cache, resumably
    bool isDone = false;
    float progress = 0.0f;
};

}  // namespace cadence
