/*
 * Turns floats into doubles that print short in JSON, and words the error lines for the templates
 * in JsonRecord.h. The readers there track the field path and count the errors. The reporters here
 * just format and log what they are given.
 */
#include "engine/json/JsonRecord.h"

#include "engine/log/Log.h"

#include <array>

namespace engine::json_detail {

double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return static_cast<double>(value);
    double widened = 0.0;
    // Parsing the shortest text as a double gives the double nearest that decimal: 0.1f comes back
    // as 0.1, where a plain cast would give 0.10000000149011612.
    auto [parsedEnd, parseEc] = std::from_chars(buffer.data(), end, widened);
    if (parseEc != std::errc() || parsedEnd != end) return static_cast<double>(value);
    return widened;
}

void ReportMismatch(std::string_view where, std::string_view path, std::string_view expected,
                    std::string_view actualType, std::string_view actualText, bool templateField) {
    if (templateField) {
        Log::Error("[Templates] {} field '{}' should be {} but is {} {}; keeping its default", where, path, expected,
                   actualType, actualText);
    } else if (path.empty()) {
        // An empty path means the top-level value itself failed, so there is no field to name.
        Log::Error("[Json] {}: the value should be {} but is {} {}", where, expected, actualType, actualText);
    } else {
        Log::Error("[Json] {}: field '{}' should be {} but is {} {}; keeping its default", where, path, expected,
                   actualType, actualText);
    }
}

void ReportUnknownKey(std::string_view where, std::string_view path, bool templateField) {
    if (templateField) Log::Error("[Templates] {} field '{}' is not a field of this component", where, path);
    else Log::Error("[Json] {}: unknown field '{}'", where, path);
}

void ReportNotObject(std::string_view where, std::string_view actualType) {
    Log::Error("[Json] {}: expected an object but found {}; nothing was read", where, actualType);
}

void ReportParseError(std::string_view error) {
    Log::Error("[Json] {}", error);
}

}  // namespace engine::json_detail
