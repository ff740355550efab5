#pragma once
// The boss-battle ladder inside the player profile: the boss battle reached, the stage reached
// inside it, and its state (Sleep: waiting for the campaign, Active: playable, Finish: beaten).
#include "engine/json/JsonRecord.h"
#include "game/data/core/EnumDefine.h"

namespace game {

class BossBattleDatastageBase;

struct LevelUnLockBoss {
    int LevelUnLock() const { return levelUnLock; }
    int CurindexLevelUnLock() const { return curindexLevelUnLock; }
    EnumDefine::StatusNormal Status() const { return status; }

    // Active once the campaign has reached the boss battle's levelInGame; otherwise unchanged
    // (the boss-battle page calls it when it shows).
    void UpDateSatus(int campaignLevelUnlock, const BossBattleDatastageBase& bossBattles);

    int levelUnLock = 0;
    int curindexLevelUnLock = 0;
    EnumDefine::StatusNormal status = EnumDefine::StatusNormal::Active;
};
ZX_RECORD_FIELDS(LevelUnLockBoss, levelUnLock, curindexLevelUnLock, status)

}  // namespace game
