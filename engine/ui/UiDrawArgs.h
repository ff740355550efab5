#pragma once
// What a Graphic gets when it draws: the draw list (screen pass), the resources, the
// screen height (to flip UI space, y up, into screen pixels, y down) and the alpha of the
// canvas groups above it.
namespace engine {

class DrawList;
struct UiResources;

struct UiDrawArgs {
    DrawList& list;
    const UiResources& resources;
    float screenHeight = 0.0f;
    float alpha = 1.0f;
};

}  // namespace engine
