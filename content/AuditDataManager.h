#pragma once

#include <string>

#include "platform/Singleton.h"

namespace cadence {

// Whether this build is under store review. While it is, the game reads the review song
// table and shows no interstitial or banner. Filled at start-up from the review-state file.
class AuditDataManager : public Singleton<AuditDataManager> {
public:
    bool AuditState = false;
    std::string url;

private:
    friend class Singleton<AuditDataManager>;
    AuditDataManager() = default;
};

}  // namespace cadence
