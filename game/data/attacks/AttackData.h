#pragma once
// One shot of a volley: which bullet fires, how long after the volley starts (0: at once), from
// where relative to the ship, and turned by how many degrees.
#include "engine/core/Math.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/MathFields.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct AttackData {
    EnumDefine::IDBullet idBullet = EnumDefine::IDBullet::Bullet_None_1;
    float timeDelay = 0.0f;
    engine::Vec3 offset;
    engine::Vec3 eulerAngle;
};
ZX_RECORD_FIELDS(AttackData, idBullet, timeDelay, offset, eulerAngle)

}  // namespace game
