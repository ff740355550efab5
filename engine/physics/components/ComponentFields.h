#pragma once
// Reading the JSON fields of the physics components (templates declare them as
// {"type": "BoxCollider2D", "size": [1, 2], "offset": [0, 0.5]}). A missing key
// keeps the current value; a key of the wrong shape logs one error naming the
// component type, the field and what was wrong, and keeps the current value.
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace engine::fields {

// [x, y] of numbers.
bool ReadVec2(const nlohmann::json& fields, std::string_view type, const char* key, Vec2& out);
// A number; with positive, values <= 0 are refused too.
bool ReadFloat(const nlohmann::json& fields, std::string_view type, const char* key, float& out,
               bool positive = false);
bool ReadBool(const nlohmann::json& fields, std::string_view type, const char* key, bool& out);
bool ReadString(const nlohmann::json& fields, std::string_view type, const char* key, std::string& out);
// [[x, y], ...] with between minCount and maxCount points.
bool ReadPoints(const nlohmann::json& fields, std::string_view type, const char* key, std::vector<Vec2>& out,
                std::size_t minCount, std::size_t maxCount);

}  // namespace engine::fields
