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
    // Whether two times fall on the same calendar date (year, month and day, as a player counts
    // days: the 24th of one month is not the 24th of the next).
    static bool SameDate(engine::Ticks a, engine::Ticks b) { return Date(a) == Date(b); }

    // The time a timed reward measures its wait from: the later of `now` and the latest time the
    // game has seen (which `now` then becomes). A claim made while the clock is set back waits
    // as long as an honest one once the clock is put right. `now` alone when no data hub runs.
    static engine::Ticks ClaimTime(engine::Ticks now);
    static engine::Ticks ClaimTime() { return ClaimTime(Now()); }
    // The latest a saved deadline `wait` long can honestly lie at a start: `wait` past the
    // clock plus the day the latest time seen may lead it by. Later ones are damage.
    static engine::Ticks LatestDeadline(engine::Ticks wait);

    // Whether a daily reset may run at `now`: only while the clock reads later than the latest
    // time the game has seen (kept by the data hub and saved). A clock moved back, and moved
    // forward again up to that time, never hands out a day's allowance a second time. True when
    // no data hub runs.
    static bool DailyResetAllowed(engine::Ticks now);
};

}  // namespace game
