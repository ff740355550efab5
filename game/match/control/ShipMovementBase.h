#pragma once
// Steering the ship with one finger (the desktop mouse is touch 0). Mode 0: the ship heads for
// the point under the finger; mode 1: it moves by the finger's movement times the touch
// sensitivity. The ship stays inside the view (its centre at most 0.5 below the top) and moves
// at most 1 unit per frame. A press that starts on the interface does not steer; one that starts
// on the battle area before movement is enabled (the squad's fly-in, or the scene's loading
// before the ship came) steers once it is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ShipMovementBase : public engine::Component {
public:
    // One frame of steering from `from` toward a finger at `finger` (world units): the clamped,
    // step-limited new position. `last` is the finger's previous position (mode 1).
    static engine::Vec3 Step(engine::Vec3 from, engine::Vec2 finger, engine::Vec2 last, int modeControl,
                             float sensitive, engine::Vec2 half);

    void Initialize();
    void EnableMove(bool on) { enableMove = on; }
    bool IsTouching() const { return isTouching; }
    void Update() override;

    bool enableMove = false;
    bool isTouching = false;
    engine::Vec2 lastMousePosition{};
    int touchIndex = 0;  // the engine's touch 0: the mouse on a desktop, the first finger on a phone

private:
    engine::Vec2 GetMousePosition(engine::Vec2 screen) const;

    bool fingerSeen_ = false;  // the current touch was already looked at
};

}  // namespace game
