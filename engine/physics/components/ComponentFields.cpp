/*
 * Reads optional JSON fields into variables that already hold a current value. Each reader looks
 * up its key, checks the value, and writes to out only after the whole value has passed. A false
 * return therefore means out is untouched, but it does not tell a missing key, which is silent,
 * from a refused value, which is logged.
 */
#include "engine/physics/components/ComponentFields.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine::fields {

namespace {

bool IsPair(const nlohmann::json& v) {
    // The size test must come before v[0] and v[1] are read. Finiteness is tested after narrowing
    // to float: 1e39 is finite as a double but too large for a float, so it is refused.
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
           std::isfinite(v[0].get<float>()) && std::isfinite(v[1].get<float>());
}

}  // namespace

bool ReadVec2(const nlohmann::json& fields, std::string_view type, const char* key, Vec2& out) {
    auto it = fields.find(key);
    if (it == fields.end()) return false;
    if (!IsPair(*it)) {
        Log::Error("[Physics] {}: field '{}' must be [x, y] of numbers, not {}; keeping ({}, {})", type, key,
                   it->dump(), out.x, out.y);
        return false;
    }
    out = Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

bool ReadFloat(const nlohmann::json& fields, std::string_view type, const char* key, float& out, bool positive) {
    auto it = fields.find(key);
    if (it == fields.end()) return false;
    // is_number() must run first, because get<float>() throws on a string or an array. With
    // positive set, 0 is refused and 0.5 passes.
    if (!it->is_number() || !std::isfinite(it->get<float>()) || (positive && !(it->get<float>() > 0.0f))) {
        Log::Error("[Physics] {}: field '{}' must be a {}number, not {}; keeping {}", type, key,
                   positive ? "positive " : "", it->dump(), out);
        return false;
    }
    out = it->get<float>();
    return true;
}

bool ReadBool(const nlohmann::json& fields, std::string_view type, const char* key, bool& out) {
    auto it = fields.find(key);
    if (it == fields.end()) return false;
    if (!it->is_boolean()) {
        Log::Error("[Physics] {}: field '{}' must be true or false, not {}; keeping {}", type, key, it->dump(), out);
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool ReadString(const nlohmann::json& fields, std::string_view type, const char* key, std::string& out) {
    auto it = fields.find(key);
    if (it == fields.end()) return false;
    if (!it->is_string()) {
        Log::Error("[Physics] {}: field '{}' must be a string, not {}", type, key, it->dump());
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadPoints(const nlohmann::json& fields, std::string_view type, const char* key, std::vector<Vec2>& out,
                std::size_t minCount, std::size_t maxCount) {
    auto it = fields.find(key);
    if (it == fields.end()) return false;
    bool ok = it->is_array() && it->size() >= minCount && it->size() <= maxCount;
    // Stops at the first bad point, and does not index a value that is no array or has the wrong
    // count.
    for (std::size_t i = 0; ok && i < it->size(); ++i) ok = IsPair((*it)[i]);
    if (!ok) {
        Log::Error("[Physics] {}: field '{}' must be {} to {} points [[x, y], ...], not {}; keeping the current shape",
                   type, key, minCount, maxCount, it->dump());
        return false;
    }
    // Cleared only once every point has passed, so a refused list leaves the old points whole.
    out.clear();
    for (const auto& p : *it) out.emplace_back(p[0].get<float>(), p[1].get<float>());
    return true;
}

}  // namespace engine::fields
