#pragma once
// Stretches a sprite (a backdrop, as a rule) over the battle view: its width to the view's width
// (FitX), its height to the view's height (FitY), or both; with one fit and `ratio` the other
// side scales by the same factor. Fitted once, when the object starts.
//
//     {"type": "FillToScreen", "FitX": true, "ratio": true}   // a 10-unit sprite on a 12-unit view: 1.2
#include "engine/core/Component.h"
#include "engine/core/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FillToScreen : public engine::Component {
public:
    ZX_COMPONENT_FIELDS(engine::Component, sprite_, mainCamera_, FitX, FitY, ratio)

    // The local scale (z 0) that fits a sprite of `spriteSize` to a view of `viewSize`.
    static engine::Vec3 FitScale(engine::Vec2 spriteSize, engine::Vec2 viewSize, bool fitX, bool fitY, bool keepRatio);

    void Start() override;
    void ResizeSpriteToScreen();

    bool FitX = false;
    bool FitY = false;
    bool ratio = false;

private:
    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game
