/*
 * Derives resource version text from the application version and maps the running state onto the
 * global time scale.
 */
#include "data/Const.h"

#include <algorithm>

#include "cadence/BuildSettings.h"
#include "platform/AppInfo.h"
#include "platform/Time.h"

namespace cadence {

std::string Const::EncryptionKey() {
    return build_settings::kTableKey.Text();
}

std::string Const::RES_VER() {
    std::string version = AppInfo::Version();
    std::erase(version, '.');
    return "_" + version;
}

bool Const::isGamePlaying() {
    // An exact match: a scale of 0.5 counts as not playing.
    return Time::timeScale() == 1.0f;
}

void Const::SetGamePlaying(bool playing) {
    Time::SetTimeScale(playing ? 1.0f : 0.0f);
}

}  // namespace cadence
