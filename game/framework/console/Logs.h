#pragma once
// The game's log facade. Errors and exceptions are always written; the log and warning
// operations are compiled in only when the build defines ENABLE_LOGS (a debug build adds
// -DENABLE_LOGS to its compile flags; the released game does not). Without it their bodies are
// empty and the optimiser drops the calls, but the arguments are still evaluated, so keep
// them cheap (pass the parts to LogFormat rather than building a string first).
//
//     Logs::LogError("[ManagerData] Missing ship row");
//     Logs::LogErrorFormat("[Shop] Item {0} has no price", id);
//     Logs::LogFormat("[Wave] {0}/{1}", wave, total);   // only with ENABLE_LOGS
//
// Format operations take composite format strings ("{0}", "{0:#,0}"). A context object is
// named after the message.
#include "engine/log/CompositeFormat.h"
#include "engine/log/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

class Logs {
public:
    Logs() = delete;

    // Whether the facade's switches count as on: never in this game.
    static constexpr bool IsEnable = false;
    // The build symbol that compiles the log and warning operations in.
    static constexpr std::string_view EnableLogsString = "ENABLE_LOGS";
#ifdef ENABLE_LOGS
    static constexpr bool kLogsCompiled = true;
#else
    static constexpr bool kLogsCompiled = false;
#endif

    // ---- compiled only with ENABLE_LOGS ----
    static void Log(std::string_view message) {
        if constexpr (kLogsCompiled) Write(engine::LogLevel::Info, message, nullptr);
        else (void)message;
    }
    static void Log(const engine::SceneObject& context, std::string_view message) {
        if constexpr (kLogsCompiled) Write(engine::LogLevel::Info, message, &context);
        else (void)context, (void)message;
    }
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if constexpr (kLogsCompiled) Write(engine::LogLevel::Info, engine::Compose(format, args...), nullptr);
        else (void)format, ((void)args, ...);
    }
    template <class... Args>
    static void LogFormat(const engine::SceneObject& context, std::string_view format, const Args&... args) {
        if constexpr (kLogsCompiled) Write(engine::LogLevel::Info, engine::Compose(format, args...), &context);
        else (void)context, (void)format, ((void)args, ...);
    }
    static void LogWarning(std::string_view message) {
        if constexpr (kLogsCompiled) Write(engine::LogLevel::Warning, message, nullptr);
        else (void)message;
    }
    static void LogWarning(const engine::SceneObject& context, std::string_view message) {
        if constexpr (kLogsCompiled) Write(engine::LogLevel::Warning, message, &context);
        else (void)context, (void)message;
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if constexpr (kLogsCompiled) Write(engine::LogLevel::Warning, engine::Compose(format, args...), nullptr);
        else (void)format, ((void)args, ...);
    }
    template <class... Args>
    static void LogWarningFormat(const engine::SceneObject& context, std::string_view format, const Args&... args) {
        if constexpr (kLogsCompiled) Write(engine::LogLevel::Warning, engine::Compose(format, args...), &context);
        else (void)context, (void)format, ((void)args, ...);
    }
    // The forms that take an engine log level write nothing, with or without ENABLE_LOGS.
    static void Log(std::string_view, engine::LogLevel) {}
    static void Log(const engine::SceneObject&, std::string_view, engine::LogLevel) {}
    template <class... Args>
    static void LogFormat(engine::LogLevel, std::string_view, const Args&...) {}
    template <class... Args>
    static void LogFormat(const engine::SceneObject&, engine::LogLevel, std::string_view, const Args&...) {}

    // ---- always compiled ----
    static void LogError(std::string_view message) { Write(engine::LogLevel::Error, message, nullptr); }
    static void LogError(const engine::SceneObject& context, std::string_view message) {
        Write(engine::LogLevel::Error, message, &context);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        Write(engine::LogLevel::Error, engine::Compose(format, args...), nullptr);
    }
    template <class... Args>
    static void LogErrorFormat(const engine::SceneObject& context, std::string_view format, const Args&... args) {
        Write(engine::LogLevel::Error, engine::Compose(format, args...), &context);
    }
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const engine::SceneObject& context);

private:
    static void Write(engine::LogLevel level, std::string_view message, const engine::SceneObject* context);
};

}  // namespace game
