/*
 * Reads a few floats from a JSON array or a keyed object, for the readers in MathFields.h. One
 * template holds the logic, and two overloads expose it for the two nlohmann JSON types. Callers
 * pre-fill the span, since input may leave slots unwritten, and copy it back only on success.
 */
#include "engine/json/MathFields.h"

#include <algorithm>

namespace engine::json_detail {

namespace {

template <class J>
bool ReadFloatsFrom(const J& in, std::span<float> out, std::span<const char* const> keys, std::size_t min,
                    ReadContext& ctx) {
    if (in.is_array()) {
        // A Vec3 passes min 2 with three slots, so [1, 2] is accepted and the third slot stays as
        // the caller set it.
        if (in.size() < min || in.size() > out.size())
            return Fail(ctx, min == out.size() ? "an array of " + std::to_string(min) + " numbers"
                                               : "an array of " + std::to_string(min) + " to " +
                                                     std::to_string(out.size()) + " numbers");
        for (const auto& v : in) {
            if (!v.is_number()) return Fail(ctx, "an array of numbers");
        }
        for (std::size_t i = 0; i < in.size(); ++i) out[i] = in[i].template get<float>();
        return true;
    }
    if (!in.is_object()) return Fail(ctx, "an array of numbers or an object");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto it = in.find(keys[i]);
        if (it == in.end()) continue;
        // Unlike the array branch, earlier slots may already be written: {"x": 1, "y": "a"} fails
        // with out[0] at 1, so callers must discard the span on false.
        if (!it->is_number()) return Fail(ctx, std::string("a number for '") + keys[i] + "'");
        out[i] = it->template get<float>();
    }
    // Undeclared keys are logged and counted, but the read still succeeds.
    if (ctx.strict) {
        for (auto it = in.begin(); it != in.end(); ++it) {
            const std::string& key = it.key();
            if (std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) continue;
            ReportUnknownKey(ctx.where, ctx.path.empty() ? it.key() : ctx.path + "." + it.key(), true);
            if (ctx.errorCount != nullptr) ++*ctx.errorCount;
        }
    }
    return true;
}

}  // namespace

bool ReadFloats(const nlohmann::json& in, std::span<float> out, std::span<const char* const> keys, std::size_t min,
                ReadContext& ctx) {
    return ReadFloatsFrom(in, out, keys, min, ctx);
}

bool ReadFloats(const nlohmann::ordered_json& in, std::span<float> out, std::span<const char* const> keys,
                std::size_t min, ReadContext& ctx) {
    return ReadFloatsFrom(in, out, keys, min, ctx);
}

}  // namespace engine::json_detail
