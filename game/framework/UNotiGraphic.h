#pragma once
// UNotiGraphic: the red dot of a badge: an optional object that is shown or hidden
// with the state. Pages and item cells embed one and switch it by their own logic.
#include "engine/core/Ref.h"

namespace engine {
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

    engine::Ref<engine::SceneObject> graphic;

private:
    bool active_ = false;
};

}  // namespace game
