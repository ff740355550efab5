#pragma once
// An event keyed in a skeleton animation ("fire" when the turret shoots), as handed to event
// callbacks. The strings view the skeleton data, which outlives the callback.
#include <string_view>

namespace engine {

struct SkeletonEvent {
    std::string_view name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string_view stringValue;
    float time = 0.0f;  // seconds into the animation
};

}  // namespace engine
