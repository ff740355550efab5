#pragma once
// UNotiGraphic: the red dot of a badge: an optional object that is shown or hidden
// with the state. Pages and item cells embed one and switch it by their own logic.
//
//     badge.notiGraphic.CreateDot(button.gameObject());   // the drawn dot at the top right
//
// A scene or template may point `graphic` at an object of its own instead.
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
}

namespace game {

class UNotiGraphic {
public:
    UNotiGraphic() = default;
    explicit UNotiGraphic(engine::Ref<engine::SceneObject> dot) : graphic(dot) {}

    // Stores the state and shows or hides the dot, if there is one.
    void SetState(bool active);
    bool Active() const { return active_; }

    static constexpr const char* kDotSprite = "Sprites/UI/RedDot";
    static constexpr float kDotSize = 48.0f;

    // Makes the red dot on `holder`: a child image of the dot sprite pinned on its top right
    // corner (its centre `size` / 4 inside), ignored by touches, shown as the state says. The
    // dot becomes `graphic`.
    engine::Image& CreateDot(engine::SceneObject& holder, float size = kDotSize);

    engine::Ref<engine::SceneObject> graphic;

private:
    bool active_ = false;
};

}  // namespace game
