#pragma once
// A float curve over normalised time 0..1 (size over a particle's lifetime): keys joined
// linearly, held flat before the first and after the last. An empty curve is 1 everywhere.
#include <vector>

namespace engine {

class FxCurve {
public:
    struct Key {
        float t = 0.0f;
        float value = 1.0f;
    };

    FxCurve() = default;
    explicit FxCurve(std::vector<Key> keys);  // sorted by t on construction

    float Evaluate(float t) const;
    bool Empty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
