#pragma once
// The endless section of the root save: rank, last score, best rounds, and the claim flags of
// the rank and round rewards.
#include "engine/json/JsonRecord.h"
#include "game/data/levels/EndlessRankDatastageBase.h"
#include "game/data/levels/EndlessRankDatastageSave.h"
#include "game/data/levels/EndlessRoundsDatastageSave.h"
#include "game/data/core/EnumDefine.h"

namespace game {

struct EndlessDatastageSave {
    EnumDefine::IDRankEndless Rank() const { return rank; }
    int Score() const { return score; }
    int Rounds() const { return rounds; }
    EndlessRankDatastageSave& RankDatastage() { return rankDatastage; }
    EndlessRoundsDatastageSave& RoundsDatastage() { return roundsDatastage; }

    // The next rank of the rank table (the last keeps itself).
    EnumDefine::IDRankEndless UpRank(const EndlessRankDatastageBase& ranks) {
        rank = ranks.IDRankNext(rank);
        return rank;
    }
    // The last run's score, and its rounds when they beat the best.
    void UpdateStatsLast(int lastScore, int lastRounds) {
        score = lastScore;
        if (lastRounds > rounds) rounds = lastRounds;
    }

    EnumDefine::IDRankEndless rank = EnumDefine::IDRankEndless::Rookie;
    int score = 0;
    int rounds = 0;
    EndlessRankDatastageSave rankDatastage;
    EndlessRoundsDatastageSave roundsDatastage;
};
ZX_RECORD_FIELDS(EndlessDatastageSave, rank, score, rounds, rankDatastage, roundsDatastage)

}  // namespace game
