#pragma once

#include <string>

namespace cadence {

// Holder of the content password, a setting of the build. Never log or display it.
class GlobalKey {
public:
    static std::string GetMidiKey();
};

}  // namespace cadence
