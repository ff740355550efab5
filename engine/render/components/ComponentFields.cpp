/*
 * Turns the values of a component's JSON into typed fields. Each Read looks its key up through
 * Raw, returns false silently when it is missing, and checks type and range before it writes. A
 * bad value is logged, through Fail or for a single bad point through Report, and also gives
 * false. The output is written only on success, so callers can pass members that already hold
 * their defaults.
 */
#include "engine/render/components/ComponentFields.h"

#include "engine/log/Log.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

bool FiniteNumber(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The range is tested while the value is still a double, because converting one beyond float's
    // range is undefined. For example 1e39 is refused, as the largest float is about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// At most 60 characters of the offending value, for the error line.
std::string Shown(const nlohmann::json& v) {
    std::string text = v.dump();
    // 57 characters and three dots make the 60.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

}  // namespace

ComponentFields::ComponentFields(const nlohmann::json& fields, std::string_view componentName)
    : fields_(fields), component_(componentName) {}

const nlohmann::json* ComponentFields::Raw(std::string_view key) const {
    // Fields that are not a JSON object, such as null or an array, behave as if every key were
    // missing, with no error line.
    if (!fields_.is_object()) return nullptr;
    const auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &*it;
}

// A key whose value is JSON null counts as present; Read then reports it as the wrong type.
bool ComponentFields::Has(std::string_view key) const { return Raw(key) != nullptr; }

void ComponentFields::Report(std::string_view key, std::string_view problem) const {
    Log::Error("[Render] {} field '{}': {}", component_, key, problem);
}

// Always returns false, so a Read can log and leave in one statement.
bool ComponentFields::Fail(std::string_view key, std::string_view expected, const nlohmann::json& got) const {
    Report(key, fmt::format("expected {}, got {}; the default is kept", expected, Shown(got)));
    return false;
}

bool ComponentFields::Read(std::string_view key, bool& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!v->is_boolean()) return Fail(key, "true or false", *v);
    out = v->get<bool>();
    return true;
}

bool ComponentFields::Read(std::string_view key, int& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    // A number written as 3.0 is stored as floating point and refused. The limits are compared in
    // 64 bits, before the narrowing cast, so 3000000000 is reported instead of wrapping to a
    // negative int.
    if (!v->is_number_integer() || v->get<std::int64_t>() < std::numeric_limits<int>::min() ||
        v->get<std::int64_t>() > std::numeric_limits<int>::max())
        return Fail(key, "an integer", *v);
    out = static_cast<int>(v->get<std::int64_t>());
    return true;
}

bool ComponentFields::Read(std::string_view key, std::uint32_t& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    // 4294967295 (all 32 bits set, as in a full mask) passes; -1 and 4294967296 are refused.
    if (!v->is_number_integer() || v->get<std::int64_t>() < 0 ||
        v->get<std::int64_t>() > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max()))
        return Fail(key, "an unsigned 32-bit integer", *v);
    out = static_cast<std::uint32_t>(v->get<std::int64_t>());
    return true;
}

bool ComponentFields::Read(std::string_view key, float& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    float f = 0.0f;
    if (!FiniteNumber(*v, f)) return Fail(key, "a finite number", *v);
    out = f;
    return true;
}

bool ComponentFields::Read(std::string_view key, std::string& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!v->is_string()) return Fail(key, "a string", *v);
    out = v->get<std::string>();
    return true;
}

bool ComponentFields::ParseColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        const auto c = Color::FromHex(value.get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
    // Channels start at 1 so that three numbers give an opaque colour: [0.2, 0.4, 0.6] becomes
    // (0.2, 0.4, 0.6, 1).
    float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!FiniteNumber(value[i], ch[i])) return false;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

bool ComponentFields::Read(std::string_view key, Color& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    Color c;
    if (!ParseColor(*v, c)) return Fail(key, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1)", *v);
    out = c;
    return true;
}

bool ComponentFields::Read(std::string_view key, Vec2& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    // Read into a local first: with [1, "a"] the x is already stored when y fails, and the
    // caller's point must not be left half changed.
    Vec2 p;
    if (!v->is_array() || v->size() != 2 || !FiniteNumber((*v)[0], p.x) || !FiniteNumber((*v)[1], p.y))
        return Fail(key, "[x, y]", *v);
    out = p;
    return true;
}

bool ComponentFields::Read(std::string_view key, std::vector<Vec3>& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!v->is_array()) return Fail(key, "an array of points [x, y] or [x, y, z]", *v);
    // Collected apart from the output, so one bad point rejects the whole array and leaves the old
    // points in place. An empty array is valid and clears them.
    std::vector<Vec3> points;
    points.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        const nlohmann::json& p = (*v)[i];
        Vec3 q;
        // The size checks must come first: indexing a const JSON array past its end is undefined.
        // With two numbers z keeps its default.
        if (!p.is_array() || p.size() < 2 || p.size() > 3 || !FiniteNumber(p[0], q.x) || !FiniteNumber(p[1], q.y) ||
            (p.size() == 3 && !FiniteNumber(p[2], q.z))) {
            // Reported directly and not through Fail, so that the line names the point, counted
            // from 0, and shows only that point instead of the whole array.
            Report(key, fmt::format("point {} must be [x, y] or [x, y, z], got {}; the points are kept as they were", i,
                                    Shown(p)));
            return false;
        }
        points.push_back(q);
    }
    out = std::move(points);
    return true;
}

}  // namespace engine
