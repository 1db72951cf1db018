#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "data/EventName.h"

namespace cadence {

class SongData;

// The analytics of the round screens.
struct RoundEvents {
    // "song_name": the song's id digits immediately followed by its name; empty without one.
    static std::string SongName(const SongData* song);
    static void Track(EventName event, const nlohmann::json& properties = nlohmann::json::object());
};

}  // namespace cadence
