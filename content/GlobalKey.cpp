/*
 * Reads the content password from the build settings on each call.
 */
#include "content/GlobalKey.h"

#include "cadence/BuildSettings.h"

namespace cadence {

std::string GlobalKey::GetMidiKey() {
    return build_settings::kContentPassword.Text();
}

}  // namespace cadence
