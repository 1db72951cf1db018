/*
 * Builds one download request by moving its strings and callbacks into place, then logs it.
 */
#include "content/DownInfo.h"

#include "platform/GameDebug.h"

namespace cadence {

DownInfo::DownInfo(std::string url, std::string path, std::string tag, OnLoad onload,
                   OnProgress onProgress, bool download)
    : url(std::move(url)),
      path(std::move(path)),
      tag(std::move(tag)),
      onload(std::move(onload)),
      onProgress(std::move(onProgress)),
      download(download) {
    // `this->` matters: the parameters of the same names have already been moved from.
    GameDebug::Log("url: " + this->url + " path: " + this->path + " tag: " + this->tag);
}

}  // namespace cadence
