/*
 * Looks up a colour by walking keys that the constructor has put in time order.
 */
#include "engine/fx/FxGradient.h"

#include <algorithm>

namespace engine {

FxGradient::FxGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys of equal time in their given order, so such a pair makes a hard
    // step from the earlier colour to the later.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& x, const Key& y) { return x.t < y.t; });
}

FxColor FxGradient::Evaluate(float t) const {
    if (keys_.empty()) return FxColor::White();
    if (t <= keys_.front().t) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& k1 = keys_[i];
        if (t < k1.t) {
            const Key& k0 = keys_[i - 1];
            return k0.color.Lerp(k1.color, (t - k0.t) / (k1.t - k0.t));
        }
    }
    return keys_.back().color;
}

}  // namespace engine
