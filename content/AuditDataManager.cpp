/*
 * Turns a JSON list of versions from the content server into one flag for the running version.
 * InitAuditState starts the download, and its callback passes the text to Apply, whose result
 * decides whether the caller's continuation runs.
 */
#include "content/AuditDataManager.h"

#include <nlohmann/json.hpp>

#include "content/ResourcesManager.h"
#include "platform/AppInfo.h"
#include "platform/GameDebug.h"

namespace cadence {

void AuditDataManager::InitAuditState(std::function<void()> finish) {
    url = ResourcesManager::ContentServer() + std::string(kFileName);
    ResourcesManager::Instance()->urlDownload(
        url, [this, finish = std::move(finish)](const std::optional<std::string>& text) {
            if (Apply(text, AppInfo::Version()) && finish) finish();
        });
}

bool AuditDataManager::Apply(const std::optional<std::string>& text, std::string_view version) {
    // A failed download leaves AuditState as it was.
    if (!text) return true;
    AuditState = false;
    // Exceptions are switched off here, so broken JSON arrives as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("auditLst") ||
        !doc["auditLst"].is_array()) {
        GameDebug::Log("review state: not a review-state file");
        return false;
    }
    bool matched = false;
    // The loop does not stop at a match, so the last entry wins: "1" followed by "0" for the same
    // version ends as false.
    for (const nlohmann::json& entry : doc["auditLst"]) {
        if (!entry.is_object() || entry.value("version", "") != version) continue;
        AuditState = entry.value("value", "") == "1";
        matched = true;
    }
    return matched;
}

}  // namespace cadence
