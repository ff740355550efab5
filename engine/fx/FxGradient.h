#pragma once
// A colour gradient over normalised time 0..1 (colour over a particle's lifetime): keys
// blended linearly, held before the first and after the last. An empty gradient is white.
#include "engine/fx/FxColor.h"

#include <vector>

namespace engine {

class FxGradient {
public:
    struct Key {
        float t = 0.0f;
        FxColor color;
    };

    FxGradient() = default;
    explicit FxGradient(std::vector<Key> keys);  // sorted by t on construction

    FxColor Evaluate(float t) const;
    bool Empty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
