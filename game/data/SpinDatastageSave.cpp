/*
 * Clears each pack's watched-ad count and moves targetTimeReset to now, so repeating the call with
 * the same time changes nothing.
 */
#include "game/data/SpinDatastageSave.h"

namespace game {

void SpinDatastageSave::FinishLoadData(engine::Ticks now) {
    if (engine::CivilFromTicks(targetTimeReset).day == engine::CivilFromTicks(now).day) return;
    targetTimeReset = now;
    for (SpinDataSave& pack : datastage) pack.ResetAmountWatchAd();
}

}  // namespace game
