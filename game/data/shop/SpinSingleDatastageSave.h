#pragma once
// The single-spin wheel's section of the root save: videos left in the period, the end of the
// wait after the last one, and the player's "hide for an hour" with its end.
#include "engine/json/JsonRecord.h"
#include "engine/time/Clock.h"

namespace game {

struct SpinSingleDatastageSave {
    SpinSingleDatastageSave() = default;
    explicit SpinSingleDatastageSave(int catalogueRemainTime) : remainTime(catalogueRemainTime) {}

    int RemainTime() const { return remainTime; }
    engine::Ticks TargetTime() const { return targetTime; }
    bool IsHideHour() const { return isHideHour; }
    engine::Ticks TargetHideHour() const { return targetHideHour; }
    void AddRemainTime(int value) { remainTime += value; }
    void SetTargetTime(engine::Ticks ticks) { targetTime = ticks; }
    // Stores the choice; hiding also sets the hour's end to now + 1 hour.
    void SetHideHour(bool hide, engine::Ticks now) {
        isHideHour = hide;
        if (hide) targetHideHour = now + 3600 * engine::kTicksPerSecond;
    }

    int remainTime = 0;
    engine::Ticks targetTime = 0;
    bool isHideHour = false;
    engine::Ticks targetHideHour = 0;
};
ZX_RECORD_FIELDS(SpinSingleDatastageSave, remainTime, targetTime, isHideHour, targetHideHour)

}  // namespace game
