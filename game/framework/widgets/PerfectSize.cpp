/*
 * Resizes one side of the rect to match a given aspect; a zero divisor or a transform without a
 * rect leaves it unchanged.
 */
#include "game/framework/widgets/PerfectSize.h"

#include "engine/ui/RectTransform.h"

namespace game {

void PerfectSize::AutoSize(engine::Vec2 size, FollowType follow) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (rect == nullptr) return;
    const engine::Vec2 current = rect->size();
    if (follow == FollowType::Y && size.y != 0.0f) {
        // Size 200 x 100 at height 50 gives width 50 / 100 * 200 = 100.
        rect->SetSizeWithCurrentAnchors(0, current.y / size.y * size.x);
    } else if (follow == FollowType::X && size.x != 0.0f) {
        rect->SetSizeWithCurrentAnchors(1, current.x / size.x * size.y);
    }
}

}  // namespace game
