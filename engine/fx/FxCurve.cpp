/*
 * Sorts the keys once at construction, which lets evaluation stop at the first key past the asked
 * time.
 */
#include "engine/fx/FxCurve.h"

#include <algorithm>

namespace engine {

FxCurve::FxCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& x, const Key& y) { return x.t < y.t; });
}

float FxCurve::Evaluate(float t) const {
    if (keys_.empty()) return 1.0f;
    if (t <= keys_.front().t) return keys_.front().value;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& k1 = keys_[i];
        // The strict test means k0.t <= t < k1.t, so the divisor is above zero even when other
        // keys share a time.
        if (t < k1.t) {
            const Key& k0 = keys_[i - 1];
            const float s = (t - k0.t) / (k1.t - k0.t);
            return k0.value + (k1.value - k0.value) * s;
        }
    }
    return keys_.back().value;
}

}  // namespace engine
