#pragma once
// The battle view's half extents for the player's weapons and movement: the battle camera's
// when one is in the scene, else the scene's main camera's.
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/components/Camera.h"
#include "game/match/camera/MainCamera.h"

namespace game {

class BattleView {
public:
    BattleView() = delete;

    static engine::Vec2 Half() {
        if (MainCamera::Initialized()) {
            const engine::Vec2 half = MainCamera::Instance()->max();
            if (half.x > 0.0f && half.y > 0.0f) return half;
        }
        if (engine::World* world = engine::World::TryCurrent()) {
            if (const engine::Camera* camera = engine::Camera::Main(*world))
                return {camera->orthographicSize() * camera->aspect(), camera->orthographicSize()};
        }
        return {5.0f, 9.6f};
    }
};

}  // namespace game
