#pragma once
// One player bullet kind of the bullet catalogue: its id, the template the weapons spawn and the
// sprite it is drawn with.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace game {

struct ShipBulletData {
    EnumDefine::IDBullet ID() const { return idBullet; }

    EnumDefine::IDBullet idBullet = EnumDefine::IDBullet::Bullet_None_1;
    std::string bulletPrefab;  // "Prefabs/ShipBullets/<IDBullet name>"
    std::string sprite;        // "Sprites/Bullets/<IDBullet name>"
};
ZX_RECORD_FIELDS(ShipBulletData, idBullet, bulletPrefab, sprite)

}  // namespace game
