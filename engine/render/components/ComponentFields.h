#pragma once
// Reads the optional fields of a component's template JSON with one clear error line per bad
// field ("[Render] SpriteRenderer field 'color': expected ..., got ..."); a bad or missing field
// keeps the value it had, everything else still loads.
//
//     ComponentFields f(fields, "SpriteRenderer");
//     f.Read("flipX", flipX_);
//     f.Read("color", color_);
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentFields {
public:
    // `fields` must outlive the reader.
    ComponentFields(const nlohmann::json& fields, std::string_view componentName);

    bool Has(std::string_view key) const;
    // A pointer to the raw value, or nullptr when missing.
    const nlohmann::json* Raw(std::string_view key) const;

    // Each returns true when the key was present and valid.
    bool Read(std::string_view key, bool& out) const;
    bool Read(std::string_view key, int& out) const;
    bool Read(std::string_view key, std::uint32_t& out) const;
    // Finite numbers only.
    bool Read(std::string_view key, float& out) const;
    bool Read(std::string_view key, std::string& out) const;
    // "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1.
    bool Read(std::string_view key, Color& out) const;
    // [x, y].
    bool Read(std::string_view key, Vec2& out) const;
    // [[x, y], [x, y, z], ...].
    bool Read(std::string_view key, std::vector<Vec3>& out) const;

    // Logs "field '<key>': <problem>" under this component's name.
    void Report(std::string_view key, std::string_view problem) const;

    // The same colour parsing for other readers; false on anything else.
    static bool ParseColor(const nlohmann::json& value, Color& out);

private:
    bool Fail(std::string_view key, std::string_view expected, const nlohmann::json& got) const;

    const nlohmann::json& fields_;
    std::string component_;
};

}  // namespace engine
