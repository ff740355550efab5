/*
 * Builds the list of waves for a battle as pointers into the level tables. Campaign and boss lists
 * keep the authored order through AppendWaves; the endless list fills a pool for each pass and
 * draws from it with PickInto. A missing level adds nothing, so a result may be empty and the
 * caller has to test for it.
 */
#include "game/enemies/waves/CreateLevelData.h"

#include "game/data/items/ItemsDatastageBase.h"
#include "game/enemies/BattleRandom.h"

namespace game {

using WaveType = WaveDefine::WaveType;

namespace {

void AppendWaves(LevelWaves& out, const LevelData& level) {
    for (const WaveData& wave : level.Waves) out.Waves.push_back(&wave);
}

// Moves a uniformly drawn entry of the list to the result.
void PickInto(std::vector<const WaveData*>& from, LevelWaves& out) {
    // The list must not be empty: the upper bound is exclusive, so zero entries leave no valid
    // index. Erasing the entry keeps it from being drawn again from this list.
    const int index = BattleRandom::Range(0, static_cast<int>(from.size()));
    out.Waves.push_back(from[static_cast<std::size_t>(index)]);
    from.erase(from.begin() + index);
}

}  // namespace

LevelWaves CreateLevelData::GetNormalData(const ItemsDatastageBase& data, int levelSelected) {
    LevelWaves out;
    if (const LevelData* level = data.LevelData().GetItemData(levelSelected + 1)) {
        AppendWaves(out, *level);
        out.CombatPower = level->CombatPower;
    }
    return out;
}

LevelWaves CreateLevelData::GetBossData(const ItemsDatastageBase& data, int levelSelected) {
    LevelWaves out;
    for (const BossBattleBase& battle : data.DataBossBattles().GetDataBossBattleByLevelUnlock(levelSelected)) {
        const LevelData* level = data.LevelData().GetItemData(battle.LevelInGame() + 1);
        if (level == nullptr) continue;
        AppendWaves(out, *level);
        // Each level overwrites the value, so the list ends with the CombatPower of the last level
        // found, or 1000 if there was none.
        out.CombatPower = level->CombatPower;
    }
    return out;
}

LevelWaves CreateLevelData::GetEndlessData(const ItemsDatastageBase& data, int) {
    LevelWaves out;
    const std::vector<LevelData>& levels = data.LevelData().Datastage();
    const int levelCount = static_cast<int>(levels.size());
    const int ranks = static_cast<int>(data.endlessRankDatastage.Datastage().size());
    std::vector<const WaveData*> pool;
    std::vector<const WaveData*> bossReserve;
    for (int r = 0; r < ranks; ++r) {
        // Boss waves gather over passes 1 and 2 of one rank; leftovers don't carry into the next.
        bossReserve.clear();
        for (int p = 0; p < 3; ++p) {
            pool.clear();
            if (p == 0) {
                for (int id = 0; id < 3; ++id) {
                    const LevelData* level = data.LevelData().GetItemData(id);
                    if (level == nullptr) continue;
                    for (const WaveData& wave : level->Waves)
                        if (wave.WaveType == WaveType::Enemy || wave.WaveType == WaveType::Rock) pool.push_back(&wave);
                }
                for (int pick = 0; pick < kPicksPerPass && !pool.empty(); ++pick) PickInto(pool, out);
                continue;
            }
            if (levelCount == 0) continue;
            // Leaves out the opening waves of a level: pass 1 takes ordinary waves from index 4
            // on, pass 2 from index 6. Boss waves are taken at any index.
            const int firstIndex = p == 1 ? 4 : 6;
            for (int k = 0; k < 3; ++k) {
                // Positions advance by six per rank: rank 0 reads 3 to 5 in pass 1 and 6 to 8 in
                // pass 2, rank 1 reads 9 to 11 and 12 to 14. Past the end of the table a random
                // level is used.
                int position = 6 * r + 3 * p + k;
                if (position >= levelCount) position = BattleRandom::Range(0, levelCount);
                const LevelData& level = levels[static_cast<std::size_t>(position)];
                for (std::size_t d = 0; d < level.Waves.size(); ++d) {
                    const WaveData& wave = level.Waves[d];
                    if (wave.WaveType == WaveType::Boss) bossReserve.push_back(&wave);
                    else if (static_cast<int>(d) >= firstIndex && wave.WaveType != WaveType::GiftBox)
                        pool.push_back(&wave);
                }
            }
            for (int pick = 0; pick < kPicksPerPass; ++pick) {
                // True when the next wave is the 15th, 30th and so on: with 14 waves listed, (14 +
                // 1) % 15 is 0. With no boss in reserve the slot takes an ordinary wave.
                const bool bossSlot = (out.Waves.size() + 1) % kWavesPerBlock == 0;
                if (bossSlot && !bossReserve.empty()) PickInto(bossReserve, out);
                else if (!pool.empty()) PickInto(pool, out);
            }
        }
    }
    return out;
}

}  // namespace game
