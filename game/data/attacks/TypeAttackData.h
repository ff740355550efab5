#pragma once
// One attack pattern: a volley of shots (dataAttack) fired every rateAttack seconds at
// speedBullet, with its damage factor; typeAttack picks the component that runs it (None:
// bullets, Laser: beams withBulletLaser wide).
#include "engine/json/JsonRecord.h"
#include "game/data/attacks/AttackData.h"

#include <vector>

namespace game {

struct TypeAttackData {
    float GetWithBulletLaser() const { return withBulletLaser; }

    float rateAttack = 0.2f;
    float scaleDamage = 1.0f;
    float withBulletLaser = 0.1f;
    EnumDefine::TypeAttack typeAttack = EnumDefine::TypeAttack::None;
    float speedBullet = 8.0f;
    std::vector<AttackData> dataAttack;
};
ZX_RECORD_FIELDS(TypeAttackData, rateAttack, scaleDamage, withBulletLaser, typeAttack, speedBullet, dataAttack)

}  // namespace game
