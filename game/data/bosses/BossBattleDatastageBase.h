#pragma once
// The boss-battle table of the configuration root ("dataBossBattles"): {"lstDataBoss": [...]},
// ordered by id. Rows are found by position or by an id bound, never by searching an id.
#include "engine/json/JsonRecord.h"
#include "game/data/bosses/BossBattleBase.h"

#include <vector>

namespace game {

class BossBattleDatastageBase {
public:
    // The rows from the first while their id is at most lvlUnLock; the scan stops at the first
    // larger id (the list is sorted by id).
    std::vector<BossBattleBase> GetDataBossBattleByLevelUnlock(int lvlUnLock) const;
    // The row at that position; outside the list logs "Khong ton tai bossByIndex" and answers
    // nullptr.
    const BossBattleBase* GetBossBattleBaseByIndex(int index) const;

    std::vector<BossBattleBase> lstDataBoss;
};
ZX_RECORD_FIELDS(BossBattleDatastageBase, lstDataBoss)

}  // namespace game
