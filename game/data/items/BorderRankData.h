/*
 * Pairs a rank with its border sprite name; ID() returns the rank, which is the key
 * BorderRankDatastage uses for its rows.
 */
#pragma once
// The border sprite of one rank.
#include <string>
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct BorderRankData {
    EnumDefine::IDRank ID() const { return rank; }
    const std::string& SpriteBorder() const { return sprBorder; }

    EnumDefine::IDRank rank = EnumDefine::IDRank::D;
    std::string sprBorder;
};
ZX_RECORD_FIELDS(BorderRankData, rank, sprBorder)

}  // namespace game
