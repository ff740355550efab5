#pragma once
// One authored icon override of a reward cell: the item and the sprite shown for it instead.
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace game {

struct CustomIcon {
    EnumDefine::IDItem Id() const { return id; }
    const std::string& Icon() const { return icon; }

    EnumDefine::IDItem id = EnumDefine::IDItem::Coin;
    std::string icon;
};
ZX_RECORD_FIELDS(CustomIcon, id, icon)

}  // namespace game
