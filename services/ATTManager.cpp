/*
 * Stores 1 for the exact status text "3" and 0 for any other, then logs it.
 */
#include "services/ATTManager.h"

#include "data/DataManager.h"
#include "platform/GameDebug.h"

namespace cadence {

void ATTManager::OnReceiveCallback(std::string_view status) {
    DataManager::SetATTResult(status == "3" ? 1 : 0);
    GameDebug::Log("Tracking status at start: {0}", status);
}

}  // namespace cadence
