#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Singleton.h"

namespace cadence {

// Whether this build is under store review. While it is, the game reads the review song
// table and shows no interstitial or banner. Filled at start-up from the review-state file.
class AuditDataManager : public Singleton<AuditDataManager> {
public:
    static constexpr std::string_view kFileName = "marivel/isReview_GP.json";

    bool AuditState = false;
    std::string url;

    // Fetches the review-state file from the content server. `finish` is called when the
    // download fails or an entry names this version; a file without one, or one that is not
    // JSON, leaves it uncalled (start-up stops waiting by itself).
    void InitAuditState(std::function<void()> finish);
    // Applies the file's text (none: the download failed). Any text first turns the review
    // state off, so a damaged file never leaves it on. True when `finish` is due.
    bool Apply(const std::optional<std::string>& text, std::string_view version);

private:
    friend class Singleton<AuditDataManager>;
    AuditDataManager() = default;
};

}  // namespace cadence
