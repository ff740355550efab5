#pragma once
// A bullet that aims at the ship's position of the moment it starts, whatever direction its
// spawner gave it (the origin while no ship is in play).
#include "game/enemies/bullets/BulletBase.h"

namespace game {

class E5BulletTarget : public BulletBase {
public:
    void Init() override {
        direction = DirectTargetPlayer();
        BulletBase::Init();
    }
    using BulletBase::Init;
};

}  // namespace game
