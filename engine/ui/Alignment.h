#pragma once
// Nine-way alignment of text in its box and of children in a layout group.
#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine {

enum class Alignment : unsigned char {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float AlignmentX(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 upper, 0.5 middle, 1 lower (fraction of free space from the top).
inline float AlignmentFromTop(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

// Reads "UpperLeft" ... "LowerRight" from a template field (an error keeps the value).
void ReadAlignment(const nlohmann::json& fields, const char* key, Alignment& out, std::string_view type);

}  // namespace engine
