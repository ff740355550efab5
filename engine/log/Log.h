#pragma once
// Engine logging: levelled lines with a bracketed tag, written to stderr and to
// any extra sinks (the game's debug console, tests that capture lines).
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    // Writes one line. The line is written as given; by convention it begins with
    // a bracketed tag ("[PoolManager] ...").
    static void Write(LogLevel level, std::string_view line);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped (default Info; ZENTRIX_LOG=debug lowers it).
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    // Extra sinks; the returned id removes the sink again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Silences stderr (sinks still receive lines); used by tests that provoke errors.
    static void SetQuiet(bool quiet);

    static std::string_view LevelName(LogLevel level);
};

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    // quiet silences stderr meanwhile; only lines at or above minLevel are kept.
    explicit LogCapture(bool quiet = true, LogLevel minLevel = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    int id_ = 0;
    bool wasQuiet_ = false;
    std::vector<std::string> lines_;
};

}  // namespace engine
