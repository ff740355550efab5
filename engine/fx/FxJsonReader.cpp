/*
 * Looks up a key in a JSON object, checks its type and range, and writes the caller's variable
 * once the value has passed. Problems go through Fail, which counts them, keeps the first message
 * and decides whether to log. The readers return false both for an absent key and for a bad one,
 * so a caller that must tell them apart looks at Failed() or ErrorCount(). Text is parsed first,
 * into a document whose root must be an object.
 */
#include "engine/fx/FxJsonReader.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

using nlohmann::json;

namespace {
// The result points into `obj`, so it holds while that object lives unchanged. A key whose value
// is null counts as present and is then refused by the type checks.
const json* Field(const json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}
bool FiniteNumber(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The size is checked before the cast, because a double beyond float's range has no defined
    // float value. `out` is untouched on failure.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}
}  // namespace

FxJsonReader::FxJsonReader(std::string_view tag, std::string_view source, Mode mode)
    : tag_(tag), source_(source), mode_(mode) {}

std::string FxJsonReader::Join(std::string_view path, std::string_view key) {
    if (path.empty()) return std::string(key);
    std::string s(path);
    s += '.';
    s += key;
    return s;
}

std::string FxJsonReader::Index(std::string_view path, std::size_t i) {
    return fmt::format("{}[{}]", path, i);
}

// Counts the problem before logging, so a count of 1 marks the first one. An empty `field` means
// the problem concerns the whole source, and the message leaves the field part out.
void FxJsonReader::Fail(std::string_view field, std::string_view problem) {
    ++errors_;
    std::string line = field.empty() ? fmt::format("[{}] {}: {}", tag_, source_, problem)
                                     : fmt::format("[{}] {}: field '{}': {}", tag_, source_, field, problem);
    // The first problem is stored and logged in both modes; later ones raise the count but reach
    // the log only in ReportEach mode.
    if (errors_ == 1) {
        firstError_ = line;
        Log::Error("{}", line);
    } else if (mode_ == Mode::ReportEach) {
        Log::Error("{}", line);
    }
}

bool FxJsonReader::LoadFile(const std::string& path, json& out) {
    // Binary mode stops line endings from being translated, so the byte position in a syntax error
    // matches the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("", "cannot open the file");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseText(text.str(), out);
}

bool FxJsonReader::ParseText(std::string_view text, json& out) {
    // Parse errors are caught here, at the loader's boundary, and reported as one line.
    try {
        out = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        Fail("", fmt::format("not valid JSON (byte {}): {}", e.byte, e.what()));
        return false;
    }
    // By this point `out` already holds the parsed value, so callers must go by the return value
    // and not by whether `out` changed.
    if (!out.is_object()) {
        Fail("", "the top level must be a JSON object");
        return false;
    }
    return true;
}

bool FxJsonReader::Number(const json& obj, std::string_view path, const char* key, float& out) {
    const json* v = Field(obj, key);
    if (!v) return false;
    if (!FiniteNumber(*v, out)) {
        Fail(Join(path, key), "expected a number");
        return false;
    }
    return true;
}

bool FxJsonReader::Integer(const json& obj, std::string_view path, const char* key, int& out, int min, int max) {
    const json* v = Field(obj, key);
    if (!v) return false;
    // The JSON type decides, not the value: 3 passes, while 3.0 is stored as a floating-point
    // number and is refused.
    if (!v->is_number_integer()) {
        Fail(Join(path, key), "expected a whole number");
        return false;
    }
    // Read as long long so that a number such as 3000000000 reaches the range check whole instead
    // of being cut to int first. Both limits are inclusive.
    const auto n = v->get<long long>();
    if (n < min || n > max) {
        Fail(Join(path, key), fmt::format("{} is outside {}..{}", n, min, max));
        return false;
    }
    out = static_cast<int>(n);
    return true;
}

bool FxJsonReader::Boolean(const json& obj, std::string_view path, const char* key, bool& out) {
    const json* v = Field(obj, key);
    if (!v) return false;
    if (!v->is_boolean()) {
        Fail(Join(path, key), "expected true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool FxJsonReader::String(const json& obj, std::string_view path, const char* key, std::string& out) {
    const json* v = Field(obj, key);
    if (!v) return false;
    if (!v->is_string()) {
        Fail(Join(path, key), "expected a string");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool FxJsonReader::Color(const json& obj, std::string_view path, const char* key, FxColor& out) {
    const json* v = Field(obj, key);
    if (!v) return false;
    return ColorValue(*v, Join(path, key), out);
}

bool FxJsonReader::ColorValue(const json& value, std::string_view field, FxColor& out) {
    if (value.is_string()) {
        // FromHex takes a view of a temporary string, which lives until the call has returned.
        if (FxColor::FromHex(value.get<std::string>(), out)) return true;
        Fail(field, fmt::format("'{}' is not a colour (use #rrggbb or #rrggbbaa)", value.get<std::string>()));
        return false;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < value.size(); ++i) {
            // FiniteNumber runs first, so the range tests see a channel that has been set.
            // Channels collect in `ch`, and a bad third number leaves `out` as it was.
            if (!FiniteNumber(value[i], ch[i]) || ch[i] < 0.0f || ch[i] > 1.0f) {
                Fail(field, "colour channels must be numbers in 0..1");
                return false;
            }
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    Fail(field, "expected a colour: \"#rrggbb[aa]\" or [r, g, b, a]");
    return false;
}

bool FxJsonReader::Range(const json& obj, std::string_view path, const char* key, float& lo, float& hi) {
    const json* v = Field(obj, key);
    if (!v) return false;
    float a = 0.0f, b = 0.0f;
    // A single number sets both ends, so 2 reads as the range 2..2.
    if (FiniteNumber(*v, a)) {
        lo = hi = a;
        return true;
    }
    if (v->is_array() && v->size() == 2 && FiniteNumber((*v)[0], a) && FiniteNumber((*v)[1], b)) {
        // Equal ends are allowed; [3, 1] is reported instead of being swapped.
        if (b < a) {
            Fail(Join(path, key), "the range's maximum is below its minimum");
            return false;
        }
        lo = a;
        hi = b;
        return true;
    }
    Fail(Join(path, key), "expected a number or a [min, max] pair");
    return false;
}

bool FxJsonReader::Vec2(const json& obj, std::string_view path, const char* key, float& x, float& y) {
    const json* v = Field(obj, key);
    if (!v) return false;
    float a = 0.0f, b = 0.0f;
    // Both numbers go to locals first, so [1, "x"] does not change x and leave y behind.
    if (v->is_array() && v->size() == 2 && FiniteNumber((*v)[0], a) && FiniteNumber((*v)[1], b)) {
        x = a;
        y = b;
        return true;
    }
    Fail(Join(path, key), "expected an [x, y] pair");
    return false;
}

}  // namespace engine
