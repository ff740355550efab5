/*
 * Looks up a bullet kind by its id and logs a miss here, so callers need only test for nullptr.
 */
#include "game/data/ships/ShipBulletsData.h"

#include "engine/log/Log.h"
#include "game/data/saves/DataEntry.h"

namespace game {

const ShipBulletData* ShipBulletsData::GetBullet(EnumDefine::IDBullet id) const {
    if (const ShipBulletData* found = FindEntry(bullets, id)) return found;
    engine::Log::Error("[Bullets] Bullet Không tồn tại hoặc chưa được Setup ID {}", EnumNames::Text(id));
    return nullptr;
}

}  // namespace game
