#pragma once
// An item entry of a wave's item list (authored, not read).
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct ItemWaveData {
    EnumDefine::ItemType Type = EnumDefine::ItemType::Currency;
    int Num = 0;
};
ZX_RECORD_FIELDS(ItemWaveData, Type, Num)

}  // namespace game
