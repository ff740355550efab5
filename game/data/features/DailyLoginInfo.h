#pragma once
// The daily-login record, saved on its own under "dailyRewardsData": the next day to claim and
// the local-clock ticks of the last claim. A day is due 24 hours after the last claim (at once
// for a fresh record); days are never skipped.
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"
#include "game/data/core/IDataSave.h"

#include <string>

namespace game {

class DailyLoginInfo : public IDataSave {
public:
    static constexpr const char* kKey = "dailyRewardsData";

    std::string KeySave() const override { return keyDailyRewards; }
    void FinishLoadData() override {}

    // True with the due day when 24 hours have passed since the last claim, else false and -1.
    bool HasRewards(int& day, engine::Ticks now) const {
        if (now - curTime >= engine::kTicksPerDay) {
            day = curDay;
            return true;
        }
        day = -1;
        return false;
    }
    void OnClaimed(engine::Ticks now) {
        ++curDay;
        curTime = now;
    }
    bool IsDayCliam(int dayIndex, engine::Ticks now) const {
        int due = -1;
        return HasRewards(due, now) && dayIndex == curDay;
    }
    bool IsDayClaimed(int dayIndex) const { return dayIndex < curDay; }

    std::string keyDailyRewards = kKey;  // not saved
    int curDay = 0;
    engine::Ticks curTime = 0;
};
ZX_RECORD_FIELDS(DailyLoginInfo, curDay, curTime)

}  // namespace game
