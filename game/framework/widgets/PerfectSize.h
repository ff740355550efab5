#pragma once
// PerfectSize: on a resizable image, keeps one side and sets the other from a size's aspect.
//     AutoSize({w, h}, FollowType::Y)    keeps the height, width = height / h * w
//     AutoSize({w, h}, FollowType::X)    keeps the width, height = width / w * h
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class PerfectSize : public engine::Component {
public:
    enum class FollowType { X = 0, Y = 1 };

    void AutoSize(engine::Vec2 size, FollowType follow);
};

}  // namespace game
