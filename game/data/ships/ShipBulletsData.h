#pragma once
// The player's bullet catalogue ("Data/ShipBulletsData"): one entry per IDBullet kind. A missing
// kind logs "Bullet Không tồn tại hoặc chưa được Setup ID {id}" and answers nullptr.
#include "engine/json/JsonRecord.h"
#include "game/data/ships/ShipBulletData.h"

#include <string_view>
#include <vector>

namespace game {

struct ShipBulletsData {
    static constexpr std::string_view kAssetPath = "Data/ShipBulletsData";

    const ShipBulletData* GetBullet(EnumDefine::IDBullet id) const;

    std::vector<ShipBulletData> bullets;
};
ZX_RECORD_FIELDS(ShipBulletsData, bullets)

}  // namespace game
