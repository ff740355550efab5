#pragma once
// Rectangles for UI cases, built straight into a World.
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace zxtest {

// A child rectangle pinned at its parent's centre, moved by `position`.
inline engine::RectTransform& PinnedBox(engine::World& world, engine::SceneObject& parent, const std::string& name,
                                        engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& o = world.CreateObject<engine::RectTransform>(name, &parent);
    auto& rt = static_cast<engine::RectTransform&>(o.transform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

}  // namespace zxtest
