/*
 * Keeps a badge's on or off state apart from the dot object, so the state can be set before a dot
 * exists and CreateDot then applies it.
 */
#include "game/framework/badges/UNotiGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UNotiGraphic::SetState(bool active) {
    active_ = active;
    if (engine::SceneObject* dot = graphic.Get()) dot->SetActive(active);
}

engine::Image& UNotiGraphic::CreateDot(engine::SceneObject& holder, float size) {
    engine::SceneObject& dot = holder.world().CreateObject<engine::RectTransform>("RedDot", &holder);
    auto& rt = static_cast<engine::RectTransform&>(dot.transform());
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({size, size});
    // With the pivot in the middle this places the dot's centre: a size of 48 puts it 12 left of
    // and 12 below the corner.
    rt.SetAnchoredPosition({-size / 4.0f, -size / 4.0f});
    engine::Image& image = dot.AddComponent<engine::Image>();
    image.SetSprite(kDotSprite);
    image.SetRaycastTarget(false);
    graphic = dot;
    dot.SetActive(active_);
    return image;
}

}  // namespace game
