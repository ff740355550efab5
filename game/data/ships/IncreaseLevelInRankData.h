#pragma once
// The levels one rank adds (the game-wide form of the per-item evolve rows).
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct IncreaseLevelInRankData {
    EnumDefine::IDRank ID() const { return id; }
    int Inscrease() const { return inscrease; }

    EnumDefine::IDRank id = EnumDefine::IDRank::D;
    int inscrease = 0;
};
ZX_RECORD_FIELDS(IncreaseLevelInRankData, id, inscrease)

}  // namespace game
