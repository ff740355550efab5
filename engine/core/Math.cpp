/*
 * Converts colours to and from hex text and builds or inverts the affine matrices declared in the
 * header. Hex text holds one byte per channel, so a colour sent through ToHex and FromHex comes
 * back clamped and rounded to steps of 1/255.
 */
#include "engine/core/Math.h"

#include "engine/core/HexDigit.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

// Clamping comes before scaling, so 1.5 gives 255, while 0.5 gives 127.5, which lround takes to
// 128.
int ToByte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high one: "80" gives 8 * 16 + 0 = 128.
        bytes[i] = hi * 16 + lo;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

Mat3 Mat3::Rotate(float degrees) {
    const float cs = std::cos(degrees * kDegToRad);
    const float sn = std::sin(degrees * kDegToRad);
    return {cs, sn, -sn, cs, 0, 0};
}

Mat3 Mat3::TRS(Vec2 t, float degrees, Vec2 s) {
    const float cs = std::cos(degrees * kDegToRad);
    const float sn = std::sin(degrees * kDegToRad);
    // Each column of the rotation is multiplied by its own axis scale, which equals Translate *
    // Rotate * Scale without two matrix products.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Mat3 Mat3::Inverse() const {
    const float det = Determinant();
    // The determinant is an area factor, so a scale of 1e-7 on both axes (1e-14) already counts as
    // singular.
    if (std::fabs(det) < 1e-12f) return Identity();
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    // The old translation goes through the inverted linear part and is negated, so that the
    // product with the original matrix cancels it.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
