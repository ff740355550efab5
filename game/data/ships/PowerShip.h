#pragma once
// The power frame the battle overlay shows for one ship: border and top sprites, the template
// of its bottom piece, and the colour of its extra border.
#include "engine/json/JsonRecord.h"
#include "engine/json/MathFields.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace game {

struct PowerShip {
    EnumDefine::IDItem ID() const { return id; }

    EnumDefine::IDItem id = EnumDefine::IDItem::Ship_01;
    std::string spriteBorder;
    std::string spriteTop;
    std::string objBot;  // template path
    engine::Color colorPlusBorder;
};
ZX_RECORD_FIELDS(PowerShip, id, spriteBorder, spriteTop, objBot, colorPlusBorder)

}  // namespace game
