/*
 * Fits a sprite to the camera's view by dividing the view's size by the sprite's and writing the
 * result as local scale. Start fills in whichever references were not set and fits once; a later
 * call to ResizeSpriteToScreen measures afresh.
 */
#include "game/match/camera/FillToScreen.h"

#include "engine/core/Transform.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "game/match/camera/MainCamera.h"

namespace game {

// A side of size 0 keeps factor 1, which avoids a division by zero. With both fits on, keepRatio
// has no effect: a 10 x 10 sprite on a 12 x 20 view gets (1.2, 2).
engine::Vec3 FillToScreen::FitScale(engine::Vec2 spriteSize, engine::Vec2 viewSize, bool fitX, bool fitY, bool keepRatio) {
    const float sx = fitX && spriteSize.x > 0.0f ? viewSize.x / spriteSize.x : 1.0f;
    const float sy = fitY && spriteSize.y > 0.0f ? viewSize.y / spriteSize.y : 1.0f;
    if (fitX && fitY) return {sx, sy, 0.0f};
    if (fitX) return keepRatio ? engine::Vec3{sx, sx, 0.0f} : engine::Vec3{sx, 1.0f, 0.0f};
    if (fitY) return keepRatio ? engine::Vec3{sy, sy, 0.0f} : engine::Vec3{1.0f, sy, 0.0f};
    return {1.0f, 1.0f, 0.0f};
}

void FillToScreen::Start() {
    if (!sprite_) sprite_ = GetComponent<engine::SpriteRenderer>();
    if (!mainCamera_) {
        if (MainCamera* battle = MainCamera::Instance()) mainCamera_ = battle->main();
    }
    ResizeSpriteToScreen();
}

void FillToScreen::ResizeSpriteToScreen() {
    engine::SpriteRenderer* sprite = sprite_.Get();
    if (sprite == nullptr) return;
    // This comes before the camera test, so a sprite without a camera ends at scale 1.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Vec2 size = sprite->size();
    const engine::Camera* camera = mainCamera_.Get();
    if (camera == nullptr) return;  // no view to fit: the sprite keeps its own size
    const float height = 2.0f * camera->orthographicSize();
    transform().SetLocalScale(FitScale(size, {height * camera->aspect(), height}, FitX, FitY, ratio));
}

}  // namespace game
