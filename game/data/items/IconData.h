#pragma once
// One icon of an item: the sprite shown for the item at one rank ("Sprites/Icons/Coin").
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

#include <string>

namespace game {

struct IconData {
    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    std::string icon;  // sprite asset path; empty for "no icon"

    EnumDefine::IDRank Rank() const { return rank; }
    const std::string& Icon() const { return icon; }
};
ZX_RECORD_FIELDS(IconData, rank, icon)

}  // namespace game
