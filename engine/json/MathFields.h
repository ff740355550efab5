#pragma once
// JSON field lists for the math value types, so records can hold points and directions:
// a Vec2 writes as {"x": 0, "y": 0}, a Vec3 as {"x": 0, "y": 0, "z": 0}. A missing component
// keeps its zero. A Color writes as {"r", "g", "b", "a"} (a missing channel keeps 1).
// Reading also takes the short forms templates use: [x, y] or [x, y, z] for vectors and
// "#rrggbb" or "#rrggbbaa" for colours.
#include "engine/core/Math.h"
#include "engine/json/JsonRecord.h"

namespace engine {

ZX_RECORD_FIELDS(Vec2, x, y)
ZX_RECORD_FIELDS(Vec3, x, y, z)
ZX_RECORD_FIELDS(Color, r, g, b, a)

namespace json_detail {

// Reads numbers into `out` from an array of min..max numbers or an object with those keys.
bool ReadFloats(const nlohmann::json& in, std::span<float> out, std::span<const char* const> keys, std::size_t min,
                ReadContext& ctx);
bool ReadFloats(const nlohmann::ordered_json& in, std::span<float> out, std::span<const char* const> keys,
                std::size_t min, ReadContext& ctx);

}  // namespace json_detail

// Reads four float members of a struct from [a, b, c, d] or an object with the given keys
// (paddings and margins): ReadFour(in, out, {&P::left, ...}, {"left", ...}, ctx).
template <class J, class S>
bool ReadFour(const J& in, S& out, const std::array<float S::*, 4>& members, std::span<const char* const> keys,
              json_detail::ReadContext& ctx) {
    float v[4];
    for (std::size_t i = 0; i < 4; ++i) v[i] = out.*members[i];
    if (!json_detail::ReadFloats(in, v, keys, 4, ctx)) return false;
    for (std::size_t i = 0; i < 4; ++i) out.*members[i] = v[i];
    return true;
}

template <class J>
    requires json_detail::kIsJsonValue<J>
bool ZxReadValue(const J& in, Vec2& out, json_detail::ReadContext& ctx) {
    static constexpr const char* kKeys[] = {"x", "y"};
    float v[2] = {out.x, out.y};
    if (!json_detail::ReadFloats(in, v, kKeys, 2, ctx)) return false;
    out = {v[0], v[1]};
    return true;
}

template <class J>
    requires json_detail::kIsJsonValue<J>
bool ZxReadValue(const J& in, Vec3& out, json_detail::ReadContext& ctx) {
    static constexpr const char* kKeys[] = {"x", "y", "z"};
    float v[3] = {out.x, out.y, in.is_array() ? 0.0f : out.z};
    if (!json_detail::ReadFloats(in, v, kKeys, 2, ctx)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

template <class J>
    requires json_detail::kIsJsonValue<J>
bool ZxReadValue(const J& in, Color& out, json_detail::ReadContext& ctx) {
    if (in.is_string()) {
        auto c = Color::FromHex(in.template get<std::string>());
        if (!c) return json_detail::Fail(ctx, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
        out = *c;
        return true;
    }
    if (in.is_array()) return json_detail::Fail(ctx, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    static constexpr const char* kKeys[] = {"r", "g", "b", "a"};
    float v[4] = {out.r, out.g, out.b, out.a};
    if (!json_detail::ReadFloats(in, v, kKeys, 4, ctx)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace engine
