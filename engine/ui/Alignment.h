#pragma once
// Nine-way alignment of text in its box and of children in a layout group.
#include "engine/core/FieldList.h"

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

// Template fields name it "UpperLeft" ... "LowerRight".
ZX_ENUM_NAMES(Alignment, {"UpperLeft", Alignment::UpperLeft}, {"UpperCenter", Alignment::UpperCenter},
              {"UpperRight", Alignment::UpperRight}, {"MiddleLeft", Alignment::MiddleLeft},
              {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
              {"LowerLeft", Alignment::LowerLeft}, {"LowerCenter", Alignment::LowerCenter},
              {"LowerRight", Alignment::LowerRight})

}  // namespace engine
