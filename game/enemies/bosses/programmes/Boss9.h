#pragma once
// Boss 9's hands: each fire point but the last fires a right-pointing fan (centred on 0 degrees)
// and the last a left-pointing one (centred on -180); aimed at the ship under DEFAUL_TARGET.
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/enemies/bosses/ProcessAttack.h"

namespace game {

class B9ProcessAttack3 : public ProcessAttack {
public:
    enum class Hand { Right = 0, Left = 1 };

protected:
    engine::Task Fire() override;
    virtual engine::Task FireBulletPointHand(engine::Ref<engine::Transform> parSys, Hand hand);
};

}  // namespace game
