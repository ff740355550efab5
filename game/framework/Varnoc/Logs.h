#pragma once
// The framework's log facade. Its lines are written only while its switches are on, and they
// are off by default (the released game runs with all three off); forced lines, the error-format
// operation and the error lines the framework always needs still get through.
//
//     Varnoc::Logs::Settings::LogEnable = true;           // e.g. from a debug command line switch
//     Varnoc::Logs::Log("[PoolManager] Prepared 5");      // written only while LogEnable is on
//     Varnoc::Logs::Log("[SingletonMono][SFX] Initialized", Varnoc::Logs::Settings::CoreLogEnable,
//                       Varnoc::Logs::Color::Green);
//     Varnoc::Logs::LogErrorFormat("[Shop] Missing row {0}", id);  // always written
//
// Format operations take composite format strings ("{0}", "{1:0.00}"). Colours only mark a
// line's kind for editors; the engine log writes the message unchanged.
// Safe to call from any thread (the engine log is).
#include "engine/log/CompositeFormat.h"

#include <atomic>
#include <string>
#include <string_view>

namespace game::Varnoc {

class Logs {
public:
    Logs() = delete;

    // Run-time switches of the framework's logging; all off unless a debug run turns them on.
    struct Settings {
        inline static std::atomic<bool> LogEnable{false};          // general switch
        inline static std::atomic<bool> CoreLogEnable{false};      // singleton lifecycle lines
        inline static std::atomic<bool> ObserverLogEnable{false};  // event bus debug lines
    };

    enum class Color { Yellow = 0, Red = 1, Green = 2, Blue = 3, Magenta = 4 };

    static bool IsEnable() { return Settings::LogEnable.load(); }

    // Info, only while LogEnable is on.
    static void Log(std::string_view msg);
    // Info, when forceLog is set or LogEnable is on.
    static void Log(std::string_view msg, bool forceLog, Color color);
    // Error, only while LogEnable is on.
    static void LogError(std::string_view msg);
    // Error, when forceLog is set or LogEnable is on.
    static void LogError(std::string_view msg, bool forceLog);
    // Warning, only while LogEnable is on.
    static void LogWarning(std::string_view msg);

    // Info, only while LogEnable is on.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (IsEnable()) Log(engine::Compose(format, args...));
    }
    // Error, always.
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(engine::Compose(format, args...), true);
    }
    // Warning, only while LogEnable is on.
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (IsEnable()) LogWarning(engine::Compose(format, args...));
    }
};

}  // namespace game::Varnoc
