/*
 * Filters messages by one process-wide level before passing them to the platform log. A higher
 * level lets less through, and exceptions skip the check.
 */
#include "platform/GameDebug.h"

#include <string>

#include "platform/Log.h"

namespace cadence {
namespace {
GameDebug::EDebugLevel g_level = GameDebug::EDebugLevel::eLogError;
}

GameDebug::EDebugLevel GameDebug::DebugLevel() {
    return g_level;
}
void GameDebug::SetDebugLevel(EDebugLevel level) {
    g_level = level;
}

void GameDebug::Log(std::string_view message) {
    if (g_level == EDebugLevel::eLog) cadence::Log::Info(std::string("LOG:").append(message));
}

void GameDebug::LogWarning(std::string_view message) {
    // Passes at eLog and eLogWarning, the two values below eLogError.
    if (g_level < EDebugLevel::eLogError)
        cadence::Log::Warning(std::string("Warning:").append(message));
}

void GameDebug::LogError(std::string_view message) {
    // The starting level, eLogError (2), is below eLogException (3), so errors pass by default.
    if (g_level < EDebugLevel::eLogException)
        cadence::Log::Error(std::string("Error:").append(message));
}

void GameDebug::Exception(const std::exception& e) {
    cadence::Log::Error(e.what());
}

}  // namespace cadence
