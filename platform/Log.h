#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace cadence {

// The platform's own log: stderr, plus a file in the data folder once one is opened.
// Game code normally goes through GameDebug, which filters by level before calling this.
// Warnings and errors end with the code location they were raised at
// ("... [platform/World.cpp:42]"), paths relative to the source folder.
class Log {
public:
    enum class Level { Info, Warning, Error };
    // Where a message was raised. Like std::source_location, which clang 14 (the fuzz build)
    // cannot give with this standard library; as a default argument it names the caller.
    struct Where {
        const char* file;
        int line;
        static constexpr Where current(const char* file = __builtin_FILE(),
                                       int line = __builtin_LINE()) {
            return {file, line};
        }
    };

    static void Info(std::string_view message);
    static void Warning(std::string_view message, Where where = Where::current());
    static void Error(std::string_view message, Where where = Where::current());
    static void Write(Level level, std::string_view message, Where where = Where::current());

    // Adds the log file (created or appended to). Returns false when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& file);
    static void CloseFile();

    // Whether messages reach stderr (on by default). Command-line tools that print their
    // own diagnostics turn it off; the file and the observer still see every message.
    static void SetConsole(bool enabled);

    // Sees every message (without its code location) after it is written; for tests and
    // diagnostics overlays. One at a time; pass an empty function to remove it.
    using Observer = std::function<void(Level, std::string_view)>;
    static void SetObserver(Observer observer);
};

// Keeps the log file open for its lifetime (the engine holds one for the data folder).
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file) { Log::OpenFile(file); }
    ~LogFile() { Log::CloseFile(); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
};

}  // namespace cadence
