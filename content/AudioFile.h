#pragma once

#include <string>

#include "platform/Crypto.h"

namespace cadence {

// A song or sound effect as the resource manager hands it out: the checked bytes of its file
// (MP3 or OGG). The audio facility decodes them into a playable clip.
struct AudioFile {
    std::string name;
    Bytes bytes;
};

}  // namespace cadence
