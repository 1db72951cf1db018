/*
 * Sends messages to one spdlog logger, which writes to stderr and, while a log file is open, to
 * that file as well. Info, Warning and Error all go through Write, which passes the message to the
 * observer after logging it. The state is built on first use and shared by all calls; its sinks
 * are spdlog's single-threaded kind, so logging must not happen from two threads at once.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>

namespace cadence {
namespace {

struct LogState {
    std::shared_ptr<spdlog::sinks::sink> stderrSink;
    std::shared_ptr<spdlog::sinks::sink> fileSink;
    std::shared_ptr<spdlog::logger> logger;
    Log::Observer observer;

    LogState() {
        stderrSink = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
        logger = std::make_shared<spdlog::logger>("cadence", stderrSink);
        logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        logger->set_level(spdlog::level::trace);
        // Info lines may wait in the buffer, but a warning or error is written out at once, along
        // with what was buffered before it.
        logger->flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return spdlog::level::info;
        case Log::Level::Warning:
            return spdlog::level::warn;
        case Log::Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::err;
}

// A code location as the repository names it: "platform/World.cpp".
std::string_view SourcePath(const char* file) {
    constexpr std::string_view kRoot = CADENCE_SOURCE_DIR;
    // The prefix is removed exactly as the macro spells it; a path outside that folder is returned
    // whole.
    const std::string_view path(file);
    return path.starts_with(kRoot) ? path.substr(kRoot.size()) : path;
}

}  // namespace

void Log::Write(Level level, std::string_view message, Where where) {
    LogState& state = State();
    if (level == Level::Info) {
        // The message is an argument and not the format string, so braces in it are printed as
        // they are.
        state.logger->log(ToSpdlog(level), "{}", message);
        if (state.observer) state.observer(level, message);
        return;
    }
    // The observer (tests, overlays) gets the message alone; the console and file add where.
    state.logger->log(ToSpdlog(level), "{} [{}:{}]", message, SourcePath(where.file), where.line);
    if (state.observer) state.observer(level, message);
}

void Log::Info(std::string_view message) {
    Write(Level::Info, message);
}
void Log::Warning(std::string_view message, Where where) {
    Write(Level::Warning, message, where);
}
void Log::Error(std::string_view message, Where where) {
    Write(Level::Error, message, where);
}

bool Log::OpenFile(const std::filesystem::path& file) {
    // Detaches an earlier file first, so at most one file sink is attached.
    CloseFile();
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string());
        // The logger's pattern was applied to the sinks it had at that time, so this one needs its
        // own, here with the date.
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        State().logger->sinks().push_back(sink);
        State().fileSink = sink;
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        Error(std::string("cannot open log file ") + file.string() + ": " + e.what());
        return false;
    }
}

void Log::CloseFile() {
    LogState& state = State();
    // Makes closing harmless when no file was opened, as when a LogFile whose open failed is
    // destroyed.
    if (!state.fileSink) return;
    auto& sinks = state.logger->sinks();
    std::erase(sinks, state.fileSink);
    state.fileSink.reset();
}

void Log::SetConsole(bool enabled) {
    // Changes the level of this sink and not of the logger, which would silence the file too.
    State().stderrSink->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

void Log::SetObserver(Observer observer) {
    State().observer = std::move(observer);
}

}  // namespace cadence
