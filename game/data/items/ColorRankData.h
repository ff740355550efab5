#pragma once
// The text colour of one rank.
#include "engine/json/JsonRecord.h"
#include "engine/json/MathFields.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct ColorRankData {
    EnumDefine::IDRank ID() const { return rank; }
    const engine::Color& Color() const { return color; }

    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    engine::Color color;
};
ZX_RECORD_FIELDS(ColorRankData, rank, color)

}  // namespace game
