/*
 * Filters log lines by a minimum level, prints them to stderr and passes them to registered sinks.
 * Settings and the sink list live in one shared state, and one mutex guards each access to them.
 * LogCapture is built on the same calls: it registers a sink that stores lines and removes it on
 * destruction.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minLevel = LogLevel::Info;
    bool quiet = false;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;

    LogState() {
        // Read once, when the state is first used; an unset or unrecognised value leaves Info in
        // place.
        if (const char* env = std::getenv("ZENTRIX_LOG")) {
            std::string_view v(env);
            if (v == "debug") minLevel = LogLevel::Debug;
            else if (v == "warning") minLevel = LogLevel::Warning;
            else if (v == "error") minLevel = LogLevel::Error;
        }
    }
};

LogState& State() {
    static LogState state;  // the log is the one process-wide service every layer shares
    return state;
}

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // This test comes before the sinks, so a LogCapture asking for Debug still gets no debug
        // lines while the minimum is Info.
        if (level < s.minLevel) return;
        if (!s.quiet) {
            // The explicit precision is needed because a string_view need not end in a null
            // character.
            std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(LevelName(level).size()),
                         LevelName(level).data(), static_cast<int>(line.size()), line.data());
        }
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks run from the copy after the lock is released, so a sink can itself log or add and
    // remove sinks without deadlocking on the non-recursive mutex.
    for (auto& sink : sinks) sink(level, line);
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minLevel = level;
}

LogLevel Log::MinLevel() {
    std::lock_guard lock(State().mutex);
    return State().minLevel;
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids count up from 1 and are not reused after a removal.
    int id = State().nextId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

LogCapture::LogCapture(bool quiet, LogLevel minLevel) {
    {
        // The inner scope must end before AddSink, which locks the same mutex.
        std::lock_guard lock(State().mutex);
        wasQuiet_ = State().quiet;
        if (quiet) State().quiet = true;
    }
    id_ = Log::AddSink([this, minLevel](LogLevel level, std::string_view line) {
        if (level >= minLevel) lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
    // Restores the setting saved at construction, so nested captures must end in reverse order.
    Log::SetQuiet(wasQuiet_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
