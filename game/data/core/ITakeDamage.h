#pragma once
// The damage receiver of ships, shields and enemy colliders. Weapons find it on the object they
// touch (`other.GetComponent<ITakeDamage>()`) and pass the damage with its kind: Normal, Percent
// (a fraction of the receiver's total HP) or Rocket. Enemy bullets always pass Normal.
#include "game/data/core/EnumDefine.h"

namespace game {

class ITakeDamage {
public:
    virtual ~ITakeDamage() = default;
    virtual void TakeDamage(float damage, EnumDefine::TypeGetDamage typeGetDamage) = 0;

protected:
    ITakeDamage() = default;
    ITakeDamage(const ITakeDamage&) = default;
    ITakeDamage& operator=(const ITakeDamage&) = default;
};

}  // namespace game
