/*
 * Passes a message to the engine log at the matching level once LogEnable or the caller's force
 * flag allows it. The format templates compose their text first and then call in here,
 * LogErrorFormat with the force flag set.
 */
#include "game/framework/Varnoc/Logs.h"

#include "engine/log/Log.h"

namespace game::Varnoc {

void Logs::Log(std::string_view msg) {
    if (IsEnable()) engine::Log::Write(engine::LogLevel::Info, msg);
}

void Logs::Log(std::string_view msg, bool forceLog, Color /*color*/) {
    if (forceLog || IsEnable()) engine::Log::Write(engine::LogLevel::Info, msg);
}

void Logs::LogError(std::string_view msg) {
    if (IsEnable()) engine::Log::Write(engine::LogLevel::Error, msg);
}

void Logs::LogError(std::string_view msg, bool forceLog) {
    if (forceLog || IsEnable()) engine::Log::Write(engine::LogLevel::Error, msg);
}

void Logs::LogWarning(std::string_view msg) {
    if (IsEnable()) engine::Log::Write(engine::LogLevel::Warning, msg);
}

}  // namespace game::Varnoc
