#pragma once
// What effects hand to the renderer: one textured quad per item.
#include "engine/fx/FxAffine.h"
#include "engine/fx/FxColor.h"

#include <string_view>

namespace engine {

enum class FxBlend { Alpha, Additive };

// `transform` maps the sprite's unit quad (-0.5..0.5 on both axes, pivot at the centre, +y up)
// to world units, so the quad's size, rotation, flip and position are all in the six floats.
// `sprite` views a name owned by the emitter settings or the skeleton data that produced the
// item: it stays valid while that object lives. `order` is the item's rank inside its producer
// (0 is drawn first); the owner adds its own sorting layer and order on top.
struct FxDrawItem {
    std::string_view sprite;
    FxAffine transform;
    FxColor color;
    FxBlend blend = FxBlend::Alpha;
    int order = 0;
};

}  // namespace engine
