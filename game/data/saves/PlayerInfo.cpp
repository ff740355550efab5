/*
 * Moves the loaded profile forward: a start count and the daily video refill once data is loaded,
 * then campaign and boss ladder progress after wins. The boss step reads levelUnlock to choose its
 * status, so campaign progress has to be recorded before it. Changes stay in the fields; nothing
 * here writes them to the store.
 */
#include "game/data/saves/PlayerInfo.h"

#include "game/data/bosses/BossBattleDatastageBase.h"
#include "game/data/saves/DataClock.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/saves/SmallsData.h"

#include <limits>

namespace game {

PlayerInfo::PlayerInfo(int totalRewardVideoVictoria, engine::Ticks now, bool testEnable)
    : levelUnlock(testEnable ? kTestLevelUnlock : 0),
      targetTimeRegenEnergy(now),
      timeFirstOpemGame(DateNow(now)),
      amountRewardVideoVictoria(totalRewardVideoVictoria) {}

void PlayerInfo::FinishLoadData() {
    int total = SmallsData().totalRewardVideoVictoria;
    if (ManagerData* hub = ManagerData::Instance()) total = hub->smallsData.totalRewardVideoVictoria;
    FinishLoadData(DataClock::Now(), total);
}

bool PlayerInfo::RepairImpossibleValues() {
    bool changed = false;
    for (int* value : {&levelUnlock, &timeOpenGame, &amountRewardVideoVictoria, &levelUnLockBoss.levelUnLock,
                       &levelUnLockBoss.curindexLevelUnLock}) {
        if (*value >= 0) continue;
        *value = 0;
        changed = true;
    }
    return changed;
}

void PlayerInfo::FinishLoadData(engine::Ticks now, int totalRewardVideoVictoria) {
    if (timeOpenGame < std::numeric_limits<int>::max()) ++timeOpenGame;
    const engine::Ticks today = DateNow(now);
    // A differing date alone is not enough, since an earlier date differs too; DailyResetAllowed
    // keeps a clock that was set back from earning another refill.
    if (DateNow(timeFirstOpemGame) != today && DataClock::DailyResetAllowed(now)) {
        timeFirstOpemGame = today;
        amountRewardVideoVictoria = totalRewardVideoVictoria;
    }
}

bool PlayerInfo::UpgradeLevelUnlock(int levelDone, int value, int levelCount) {
    // With 10 levels, a first win of index 8 still advances the unlock, while index 9 does not.
    if (levelDone < levelUnlock || levelDone >= levelCount - 1) return false;
    levelUnlock += value;
    return true;
}

void PlayerInfo::UpgradeLevelUnlockBoss(const BossBattleDatastageBase& bossBattles) {
    LevelUnLockBoss& ladder = levelUnLockBoss;
    ladder.status = EnumDefine::StatusNormal::Finish;
    const int next = ladder.levelUnLock + 1;
    // At the end of the table the ladder stays on the beaten battle with Finish: with 5 battles,
    // winning index 4 gives next 5 and returns here.
    if (next < 0 || static_cast<std::size_t>(next) >= bossBattles.lstDataBoss.size()) return;
    ladder.levelUnLock = next;
    ladder.curindexLevelUnLock = 0;
    ladder.status = levelUnlock < bossBattles.lstDataBoss[static_cast<std::size_t>(next)].levelInGame
                        ? EnumDefine::StatusNormal::Sleep
                        : EnumDefine::StatusNormal::Active;
}

void PlayerInfo::UpgradeCurLevelUnlockBoss(int curlevelWay) {
    LevelUnLockBoss& ladder = levelUnLockBoss;
    // Replaying an earlier way changes nothing, and the index stops at levelUnLock: with
    // levelUnLock 2 it can go from 1 to 2 but not to 3.
    if (curlevelWay >= ladder.curindexLevelUnLock && ladder.levelUnLock >= ladder.curindexLevelUnLock + 1)
        ++ladder.curindexLevelUnLock;
}

engine::Ticks PlayerInfo::ResetTargetTimeRegen(double seconds, engine::Ticks now) {
    targetTimeRegenEnergy = now + static_cast<engine::Ticks>(seconds * static_cast<double>(engine::kTicksPerSecond));
    return targetTimeRegenEnergy;
}


}  // namespace game
