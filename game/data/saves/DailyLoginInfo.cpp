/*
 * Brings a loaded daily login record back into range, using the login table's length to keep the
 * player's place in the reward cycle.
 */
#include "game/data/features/DailyLoginInfo.h"

#include "engine/log/Log.h"
#include "game/data/saves/DataClock.h"
#include "game/data/items/ItemsDatastageBase.h"
#include "game/data/saves/ManagerData.h"
#include "game/data/saves/SaveBounds.h"

namespace game {

int DailyLoginInfo::DayCount() {
    const ManagerData* hub = ManagerData::Initialized() ? ManagerData::Instance() : nullptr;
    const ItemDatastageBase* days = hub != nullptr ? hub->dataBase.GetItemDatastage(EnumDefine::ItemType::DailyLogin) : nullptr;
    // 0 stands for no hub or no table, and callers must test it before dividing.
    return days != nullptr ? static_cast<int>(days->Count()) : 0;
}

bool DailyLoginInfo::RepairImpossibleValues() {
    bool changed = false;
    if (curDay > kMostClaims) {
        const int days = DayCount();
        // The remainder keeps the position in the cycle: with 7 days, an over-limit 100003 becomes
        // 1. Without a table the count restarts at 0, which also avoids a modulo by zero.
        const int repaired = days > 0 ? curDay % days : 0;
        engine::Log::Warning("[Saves] '{}' held curDay = {}, more claims than a century of days; it is {} now",
                             keyDailyRewards, curDay, repaired);
        curDay = repaired;
        changed = true;
    }
    // BoundValue stands left of || so that it still runs when changed is already true.
    changed = BoundValue(curDay, 0, kMostClaims, keyDailyRewards, "curDay") || changed;
    changed = BoundValue(curTime, engine::Ticks{0}, DataClock::LatestDeadline(0), keyDailyRewards, "curTime") || changed;
    return changed;
}

}  // namespace game
