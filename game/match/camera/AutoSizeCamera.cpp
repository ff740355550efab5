#include "game/match/camera/AutoSizeCamera.h"

#include "engine/render/components/Camera.h"
#include "game/data/core/StructDefine.h"
#include "game/framework/events/EventDispatcher.h"

#include <algorithm>

namespace game {

float AutoSizeCamera::SizeFor(float minSize, engine::SizeI screen) {
    if (screen.w <= 0 || screen.h <= 0) return minSize;
    // A screen wider than the 9:16 the battle is laid out for (a landscape window) keeps the
    // playfield's whole height, where enemies fly in, and shows more on the sides instead.
    const float tall = static_cast<float>(screen.h) / static_cast<float>(screen.w);
    return minSize * std::max(tall, kPortraitHeight / kPortraitWidth);
}

void AutoSizeCamera::Awake() {
    if (!mainCamera_) mainCamera_ = GetComponent<engine::Camera>();
    Resize();
}

void AutoSizeCamera::LateUpdate() {
    // A window that changes shape sizes the view again.
    const engine::Camera* camera = mainCamera_.Get();
    if (camera == nullptr) return;
    const engine::SizeI now = camera->viewportSize();
    if (now.w != sized_.w || now.h != sized_.h) Resize();
}

void AutoSizeCamera::Resize() {
    engine::Camera* camera = mainCamera_.Get();
    if (camera == nullptr) return;
    sized_ = camera->viewportSize();
    camera->SetOrthographicSize(SizeFor(minSize_, sized_));
    EventDispatcher::Instance()->Dispatch(StructDefine::OnCameraChanged{});
}

}  // namespace game
