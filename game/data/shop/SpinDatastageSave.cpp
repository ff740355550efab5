/*
 * Zeroes the day's video counts on a new day of the month; a refused reset changes nothing, so a
 * later load tries again.
 */
#include "game/data/shop/SpinDatastageSave.h"

#include "game/data/saves/DataClock.h"

namespace game {

void SpinDatastageSave::FinishLoadData(engine::Ticks now) {
    if (DataClock::DayOfMonth(targetTimeReset) == DataClock::DayOfMonth(now)) return;
    if (!DataClock::DailyResetAllowed(now)) return;
    targetTimeReset = now;
    for (SpinDataSave& pack : datastage) pack.ResetAmountWatchAd();
}

}  // namespace game
