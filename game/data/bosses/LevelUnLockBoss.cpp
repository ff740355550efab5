/*
 * Opens the current boss battle once the campaign has come far enough.
 */
#include "game/data/bosses/LevelUnLockBoss.h"

#include "game/data/bosses/BossBattleDatastageBase.h"

namespace game {

void LevelUnLockBoss::UpDateSatus(int campaignLevelUnlock, const BossBattleDatastageBase& bossBattles) {
    // levelUnLock is a position in lstDataBoss, not an id; outside the list the status stays
    // unchanged.
    if (levelUnLock < 0 || static_cast<std::size_t>(levelUnLock) >= bossBattles.lstDataBoss.size()) return;
    if (campaignLevelUnlock >= bossBattles.lstDataBoss[static_cast<std::size_t>(levelUnLock)].levelInGame)
        status = EnumDefine::StatusNormal::Active;
}

}  // namespace game
