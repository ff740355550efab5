#pragma once
// Wall-clock time as the saves store it: local-time ticks of 100 ns since
// 0001-01-01 00:00:00, up to 9999-12-31 23:59:59.9999999. The clock is injectable so tests
// can move days.
//
// A date outside the calendar (1900-02-29, month 13, 24:00) or ticks outside its range are
// errors, never rolled into another date: the Try forms answer nullopt, the others throw
// std::out_of_range naming the value. Read saved or typed values with the Try forms.
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

// A broken-down local date and time.
struct CivilTime {
    int year = 1, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;
    int DayOfWeek() const;  // 0 = Sunday
    bool operator==(const CivilTime&) const = default;
};

// Years 1 to 9999, the month's own days, hours 0-23, minutes and seconds 0-59, ms 0-999.
bool IsValidCivil(const CivilTime& t);
std::optional<Ticks> TryTicksFromCivil(const CivilTime& t);
std::optional<CivilTime> TryCivilFromTicks(Ticks ticks);
Ticks TicksFromCivil(const CivilTime& t);
CivilTime CivilFromTicks(Ticks ticks);
// Days from 0001-01-01 (proleptic Gregorian) for a calendar date.
std::int64_t DaysFromCivil(int year, int month, int day);

// Converts between local-time ticks and Unix seconds (UTC) with the process's time zone.
Ticks LocalTicksFromUnix(std::int64_t unixSeconds, int milliseconds = 0);
std::int64_t UnixFromLocalTicks(Ticks ticks);

class Clock {
public:
    virtual ~Clock() = default;
    // Local wall time now, in ticks.
    virtual Ticks Now() const = 0;
    // Now in UTC ticks (same epoch); used where a zone-free instant is needed.
    virtual Ticks UtcNow() const = 0;
};

// The device's clock.
class SystemClock final : public Clock {
public:
    Ticks Now() const override;
    Ticks UtcNow() const override;
};

// A clock that only moves when told to (tests, deterministic runs).
class ManualClock final : public Clock {
public:
    explicit ManualClock(Ticks start = TicksFromCivil({2026, 1, 1, 12, 0, 0}), Ticks utcOffset = 0)
        : now_(start), utcOffset_(utcOffset) {}
    Ticks Now() const override { return now_; }
    Ticks UtcNow() const override { return now_ - utcOffset_; }
    void Set(Ticks t) { now_ = t; }
    void Set(const CivilTime& t) { now_ = TicksFromCivil(t); }
    void AdvanceSeconds(double s) { now_ += static_cast<Ticks>(s * kTicksPerSecond); }
    void AdvanceDays(int d) { now_ += d * kTicksPerDay; }

private:
    Ticks now_;
    Ticks utcOffset_;
};

}  // namespace engine
