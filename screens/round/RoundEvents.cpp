/*
 * Gives the round screens one way to label a song and send an event: id 12 with name "Sky" becomes
 * "12Sky".
 */
#include "screens/round/RoundEvents.h"

#include "data/SongData.h"
#include "platform/Analytics.h"

namespace cadence {

std::string RoundEvents::SongName(const SongData* song) {
    return song ? std::to_string(song->SongId) + song->Name : std::string();
}

void RoundEvents::Track(EventName event, const nlohmann::json& properties) {
    Analytics::Track(ToString(event), properties);
}

}  // namespace cadence
