#pragma once
// Reading UI component fields from template JSON. A missing key keeps the current value;
// a key of the wrong kind logs one error naming the component type, the field and the
// problem, and keeps the current value too. Colours are "#rrggbb" or "#rrggbbaa";
// pairs and quadruples are arrays of numbers.
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class UiJson {
public:
    static void Read(const nlohmann::json& j, const char* key, float& out, std::string_view type);
    static void Read(const nlohmann::json& j, const char* key, int& out, std::string_view type);
    static void Read(const nlohmann::json& j, const char* key, bool& out, std::string_view type);
    static void Read(const nlohmann::json& j, const char* key, std::string& out, std::string_view type);
    static void Read(const nlohmann::json& j, const char* key, Vec2& out, std::string_view type);
    static void Read(const nlohmann::json& j, const char* key, Color& out, std::string_view type);
    // Four numbers (left, bottom, right, top or the order the field documents).
    static void Read4(const nlohmann::json& j, const char* key, float (&out)[4], std::string_view type);
    // An enumeration by name; returns true when the key was present and valid.
    template <typename E>
    static bool ReadEnum(const nlohmann::json& j, const char* key, E& out, std::string_view type,
                         std::initializer_list<std::pair<const char*, E>> names) {
        auto it = j.find(key);
        if (it == j.end()) return false;
        if (it->is_string()) {
            const std::string value = it->get<std::string>();
            for (const auto& [name, e] : names) {
                if (value == name) {
                    out = e;
                    return true;
                }
            }
        }
        std::string allowed;
        for (const auto& [name, e] : names) allowed += std::string(allowed.empty() ? "" : ", ") + name;
        Bad(type, key, "must be one of: " + allowed);
        return false;
    }
    static void Bad(std::string_view type, std::string_view key, std::string_view problem);
};

}  // namespace engine
