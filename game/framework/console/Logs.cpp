/*
 * Funnels the facade's messages into the engine log, with exception text behind a marker and the
 * context object's name at the end.
 */
#include "game/framework/console/Logs.h"

#include "engine/core/SceneObject.h"

namespace game {

void Logs::Write(engine::LogLevel level, std::string_view message, const engine::SceneObject* context) {
    if (context == nullptr) {
        engine::Log::Write(level, message);
        return;
    }
    // A string_view cannot be appended to, so the suffix needs an owned copy: "Low" on object Shop
    // becomes "Low (object 'Shop')".
    std::string line(message);
    line += " (object '";
    line += context->name();
    line += "')";
    engine::Log::Write(level, line);
}

void Logs::LogException(const std::exception& exception) {
    std::string line = "[Exception] ";
    line += exception.what();
    Write(engine::LogLevel::Error, line, nullptr);
}

void Logs::LogException(const std::exception& exception, const engine::SceneObject& context) {
    std::string line = "[Exception] ";
    line += exception.what();
    Write(engine::LogLevel::Error, line, &context);
}

}  // namespace game
