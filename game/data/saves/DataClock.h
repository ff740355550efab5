#pragma once
// The local clock the saved records read "now" from: the live World's wall clock (a ManualClock
// in tests), or the device clock when no World runs.
#include "engine/time/Clock.h"

namespace game {

class DataClock {
public:
    DataClock() = delete;

    static const engine::Clock& Get();
    static engine::Ticks Now() { return Get().Now(); }
    // Midnight of the local day of `ticks`.
    static engine::Ticks Date(engine::Ticks ticks) { return ticks - ticks % engine::kTicksPerDay; }
    // The day of the month of `ticks`; 0, which no day matches, for ticks outside the calendar.
    static int DayOfMonth(engine::Ticks ticks) {
        const auto civil = engine::TryCivilFromTicks(ticks);
        return civil ? civil->day : 0;
    }

    // Whether a daily reset may run at `now`: only while the clock reads later than the latest
    // time the game has seen (kept by the data hub and saved). A clock moved back, and moved
    // forward again up to that time, never hands out a day's allowance a second time. True when
    // no data hub runs.
    static bool DailyResetAllowed(engine::Ticks now);
};

}  // namespace game
