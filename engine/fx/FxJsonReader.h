#pragma once
// Typed reads from authored effect and skeleton JSON that report a bad field as one error line
// naming the file, the field and the problem:
//   [Skeleton] assets/Skeletons/Boss1.json: field 'bones[2].parent': unknown bone 'wingg'
// A missing key keeps the caller's default; a present key of the wrong type is reported and
// also keeps the default. In StopAtFirst mode only the first problem is logged (the caller
// then discards the whole record); in ReportEach mode every problem is logged.
#include "engine/fx/FxColor.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace engine {

class FxJsonReader {
public:
    enum class Mode { ReportEach, StopAtFirst };

    FxJsonReader(std::string_view tag, std::string_view source, Mode mode);

    // Field paths for messages: Join("bones[2]", "parent") -> "bones[2].parent".
    static std::string Join(std::string_view path, std::string_view key);
    static std::string Index(std::string_view path, std::size_t i);

    void Fail(std::string_view field, std::string_view problem);
    bool Failed() const { return errors_ > 0; }
    int ErrorCount() const { return errors_; }
    const std::string& FirstError() const { return firstError_; }
    const std::string& Source() const { return source_; }

    // Reads a whole file / text as JSON; reports a missing file or a syntax error.
    bool LoadFile(const std::string& path, nlohmann::json& out);
    bool ParseText(std::string_view text, nlohmann::json& out);

    // Optional fields of `obj` (which must be an object; anything else reads as absent).
    // Each returns true when the key was present and valid.
    bool Number(const nlohmann::json& obj, std::string_view path, const char* key, float& out);
    bool Integer(const nlohmann::json& obj, std::string_view path, const char* key, int& out, int min, int max);
    bool Boolean(const nlohmann::json& obj, std::string_view path, const char* key, bool& out);
    bool String(const nlohmann::json& obj, std::string_view path, const char* key, std::string& out);
    bool Color(const nlohmann::json& obj, std::string_view path, const char* key, FxColor& out);
    // A number (lo = hi = n) or a [lo, hi] pair.
    bool Range(const nlohmann::json& obj, std::string_view path, const char* key, float& lo, float& hi);
    // An [x, y] pair.
    bool Vec2(const nlohmann::json& obj, std::string_view path, const char* key, float& x, float& y);

    // A colour value: "#rrggbb[aa]" or [r, g, b(, a)] with channels 0..1.
    bool ColorValue(const nlohmann::json& value, std::string_view field, FxColor& out);

private:
    std::string tag_;
    std::string source_;
    Mode mode_;
    int errors_ = 0;
    std::string firstError_;
};

}  // namespace engine
