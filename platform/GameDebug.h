#pragma once

#include <exception>
#include <string_view>

#include "platform/IndexedFormat.h"

namespace cadence {

// The game's log filter: traces below the current level are dropped, the rest go to the
// platform log with a prefix. The game starts at eLogError, so only errors get through.
class GameDebug {
public:
    enum class EDebugLevel { eLog = 0, eLogWarning = 1, eLogError = 2, eLogException = 3 };

    static EDebugLevel DebugLevel();
    static void SetDebugLevel(EDebugLevel level);

    // "LOG:" + message, only at eLog.
    static void Log(std::string_view message);
    // "Warning:" + message, at levels below eLogError.
    static void LogWarning(std::string_view message);
    // "Error:" + message, at levels below eLogException.
    static void LogError(std::string_view message);
    // Always reaches the platform log.
    static void Exception(const std::exception& e);

    // The same with "{0}"-style arguments; nothing is formatted when the level drops it.
    template <class... Args>
    static void Log(std::string_view pattern, const Args&... args) {
        if (DebugLevel() == EDebugLevel::eLog)
            Log(std::string_view(FormatIndexed(pattern, args...)));
    }
    template <class... Args>
    static void LogWarning(std::string_view pattern, const Args&... args) {
        if (DebugLevel() < EDebugLevel::eLogError)
            LogWarning(std::string_view(FormatIndexed(pattern, args...)));
    }
    template <class... Args>
    static void LogError(std::string_view pattern, const Args&... args) {
        if (DebugLevel() < EDebugLevel::eLogException)
            LogError(std::string_view(FormatIndexed(pattern, args...)));
    }
};

}  // namespace cadence
