#pragma once
// The width a full-width piece of a page spans: the canvas's reference width, or what its
// parent shows where a wide (landscape) window shows more than that. A panel parked that far to
// the side is out of sight, and a bar shared out over it reaches both edges.
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

inline float ShownWidth(const engine::RectTransform* rect, float referenceWidth) {
    const engine::RectTransform* parent = rect != nullptr ? rect->parentRect() : nullptr;
    return std::max(referenceWidth, parent != nullptr ? parent->rect().width : 0.0f);
}

}  // namespace game
