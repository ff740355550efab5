#pragma once
// The online-time chain's section of the root save: the current gift (OnlineRewardsDatastageBase
// ::kFinished once the chain is done), when it becomes claimable, and when the chain last
// restarted. After loading, the chain restarts when today's date (midnight) is at or after the
// stored restart time: once per calendar day, at the first load of a later day (at once for a
// fresh save).
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"
#include "game/data/features/OnlineRewardsDatastageBase.h"

namespace game {

struct OnlineRewardsDatastageSave {
    int CurID() const { return curID; }
    engine::Ticks TargetTime() const { return targetTime; }
    engine::Ticks DateTime() const { return dateTime; }

    void FinishLoadData(const OnlineRewardsDatastageBase& chain, engine::Ticks now) {
        const engine::Ticks today = now - now % engine::kTicksPerDay;
        if (today >= dateTime) ResetOnlineRewards(chain, now);
    }
    void ResetOnlineRewards(const OnlineRewardsDatastageBase& chain, engine::Ticks now) {
        dateTime = now;
        curID = chain.IDFirst();
        GenererTargetTime(chain, now);
    }
    // The next gift becomes current; its wait starts now.
    void UpTime(const OnlineRewardsDatastageBase& chain, engine::Ticks now) {
        curID = chain.IDNext(curID);
        GenererTargetTime(chain, now);
    }
    void GenererTargetTime(const OnlineRewardsDatastageBase& chain, engine::Ticks now) {
        targetTime = 0;
        for (const OnlineRewardsDataBase& gift : chain.datastage)
            if (gift.id == curID) {
                targetTime = now + static_cast<engine::Ticks>(static_cast<double>(gift.time) * engine::kTicksPerSecond);
                return;
            }
    }

    int curID = 0;
    engine::Ticks targetTime = 0;
    engine::Ticks dateTime = 0;
};
ZX_RECORD_FIELDS(OnlineRewardsDatastageSave, curID, targetTime, dateTime)

}  // namespace game
