/*
 * Turns one touch into the ship's position, frame by frame. Update follows the touch from press to
 * release, keeping isTouching and the finger's last point between frames, and hands both points to
 * Step, which limits the move. The ship moves when a press was accepted and EnableMove(true) was
 * called.
 */
#include "game/match/control/ShipMovementBase.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/data/saves/ManagerData.h"
#include "game/match/ManagerGame.h"
#include "game/match/camera/BattleView.h"
#include "game/match/camera/MainCamera.h"

#include <algorithm>

namespace game {

engine::Vec3 ShipMovementBase::Step(engine::Vec3 from, engine::Vec2 finger, engine::Vec2 last, int modeControl,
                                    float sensitive, engine::Vec2 half) {
    engine::Vec2 target = finger;
    // From x 1, a finger going from 2 to 2.5 at sensitivity 1.5 gives 1 + 0.5 * 1.5 = 1.75.
    if (modeControl == 1) target = engine::Vec2{from.x, from.y} + (finger - last) * sensitive;
    const float maxX = half.x;
    // The 0.5 margin applies at the bottom as well: a half height of 9.6 keeps y within -9.1 and
    // 9.1. Clamping comes before the step limit, so the step aims at a point the ship may reach.
    const float maxY = half.y - 0.5f;
    target.x = std::clamp(target.x, -maxX, maxX);
    target.y = std::clamp(target.y, -maxY, maxY);
    const engine::Vec2 delta = target - engine::Vec2{from.x, from.y};
    const float distance = delta.Length();
    // Within 1 unit the ship lands on the target, which also keeps a zero distance out of the
    // division below. Farther off it goes 1 unit along the line: a delta of (3, 4) gives a step of
    // (0.6, 0.8).
    if (distance <= 1.0f) return {target.x, target.y, 0.0f};
    const engine::Vec2 step = delta * (1.0f / distance);
    return {from.x + step.x, from.y + step.y, 0.0f};
}

void ShipMovementBase::Initialize() {
    enableMove = false;
    isTouching = false;
}

engine::Vec2 ShipMovementBase::GetMousePosition(engine::Vec2 screen) const {
    const engine::Camera* camera = nullptr;
    if (MainCamera::Initialized()) camera = MainCamera::Instance()->main();
    if (camera == nullptr) camera = engine::Camera::Main(world());
    if (camera == nullptr) return screen;
    const engine::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {w.x, w.y};
}

void ShipMovementBase::Update() {
    const ManagerGame* match = ManagerGame::Instance();
    // Leaves before the touch state changes, so a finger held through a pause still steers
    // afterwards.
    if (match != nullptr && match->isPause) return;
    const engine::Input* input = world().services().Get<engine::Input>();
    if (input == nullptr) return;
    const engine::Touch* touch = input->FindTouch(touchIndex);
    if (touch == nullptr) {
        isTouching = false;
        fingerSeen_ = false;
        return;
    }
    const engine::Vec2 finger = GetMousePosition({touch->position.x, touch->position.y});
    // A finger already down when the ship first looks (put down while the battle scene was
    // still loading, and held) counts as pressed where it is now.
    const bool pressed = touch->phase == engine::TouchPhase::Began || !fingerSeen_;
    fingerSeen_ = true;
    if (pressed && touch->phase != engine::TouchPhase::Ended) {
        engine::UiSystem* ui = world().services().Get<engine::UiSystem>();
        // Tested at the press alone: a drag that later crosses the interface keeps steering, and a
        // press that began there does not start to steer when it slides off.
        const bool overUi = ui != nullptr && ui->events().IsPointerOverUi(touchIndex);
        if (!overUi) {
            isTouching = true;
            lastMousePosition = finger;
        }
        return;
    }
    if (touch->phase == engine::TouchPhase::Ended) {
        isTouching = false;
        return;
    }
    if (!isTouching) return;
    if (!enableMove) {
        // A finger put down while the squad flies in steers as soon as movement starts; in mode 1
        // from where it is then, not from where it was pressed.
        lastMousePosition = finger;
        return;
    }
    // Without saved data the ship follows the finger's movement one to one.
    int mode = 1;
    float sensitive = 1.0f;
    if (ManagerData* data = ManagerData::Instance()) {
        mode = data->playerInfo.ModeControl();
        sensitive = data->playerInfo.Sensitive();
    }
    transform().SetPosition(Step(transform().position(), finger, lastMousePosition, mode, sensitive, BattleView::Half()));
    // Stored after Step, which needs the previous point. In mode 1, movement beyond the step limit
    // is dropped, not carried over: a 3 unit swipe in one frame at sensitivity 1 moves the ship 1
    // unit.
    lastMousePosition = finger;
}

}  // namespace game
