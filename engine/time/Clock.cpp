/*
 * Converts between ticks, calendar fields and Unix seconds, with the day number since 0001-01-01
 * as the common ground. Both directions check their input first, then split or join whole days and
 * the ticks within a day, so the date arithmetic only sees values in range. The device clock
 * builds on the same conversions: local time goes through the process's time zone, while UTC is
 * plain arithmetic on the Unix epoch. No state is kept between calls.
 */
#include "engine/time/Clock.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

bool ValidDate(int year, int month, int day) {
    // The month is checked before it indexes kDays, so month 0 or 13 returns here instead of
    // reading outside the table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 does not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// The optional rest carries the time of day, so a bad hour is named in the message along with the
// date.
[[noreturn]] void NotADate(int year, int month, int day, std::string_view rest = {}) {
    throw std::out_of_range(fmt::format("{:04}-{:02}-{:02}{} is not a date of the calendar", year, month, day, rest));
}

}  // namespace

bool IsValidCivil(const CivilTime& t) {
    return ValidDate(t.year, t.month, t.day) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
           t.second >= 0 && t.second <= 59 && t.millisecond >= 0 && t.millisecond <= 999;
}

std::int64_t DaysFromCivil(int year, int month, int day) {
    if (!ValidDate(year, month, day)) NotADate(year, month, day);
    // Howard Hinnant's days_from_civil, shifted so 0001-01-01 is day 0.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // March becomes 0 and February 11. The next line then gives the days before that month: mp 1
    // gives 31 (March), mp 2 gives 61 (March and April).
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01, era 4 and doe 135080 give 584388 +
    // 135080 - 719468 = 0, and the function returns 719162.
    const std::int64_t unixDays = era * 146097 + doe - 719468;
    constexpr std::int64_t kUnixDayOfYear1 = -719162;  // 0001-01-01 in days since 1970-01-01
    return unixDays - kUnixDayOfYear1;
}

std::optional<Ticks> TryTicksFromCivil(const CivilTime& t) {
    // Checked up front so that the throwing form below cannot throw from here.
    if (!IsValidCivil(t)) return std::nullopt;
    return TicksFromCivil(t);
}

Ticks TicksFromCivil(const CivilTime& t) {
    if (!IsValidCivil(t))
        NotADate(t.year, t.month, t.day, fmt::format(" {:02}:{:02}:{:02}.{:03}", t.hour, t.minute, t.second, t.millisecond));
    const std::int64_t days = DaysFromCivil(t.year, t.month, t.day);
    return days * kTicksPerDay + (static_cast<Ticks>(t.hour) * 3600 + t.minute * 60 + t.second) * kTicksPerSecond +
           static_cast<Ticks>(t.millisecond) * kTicksPerMillisecond;
}

std::optional<CivilTime> TryCivilFromTicks(Ticks ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return CivilFromTicks(ticks);
}

CivilTime CivilFromTicks(Ticks ticks) {
    if (ticks < 0 || ticks > kMaxTicks)
        throw std::out_of_range(fmt::format("ticks {} are outside 0001-01-01 to 9999-12-31", ticks));
    std::int64_t days = ticks / kTicksPerDay;
    Ticks rem = ticks % kTicksPerDay;
    if (rem < 0) {
        rem += kTicksPerDay;
        --days;
    }
    // civil_from_days on Unix days.
    std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, doe 146096
    // becomes 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CivilTime c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
    const std::int64_t secs = rem / kTicksPerSecond;
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>((secs / 60) % 60);
    c.second = static_cast<int>(secs % 60);
    // Ticks below a millisecond are cut off, so a round trip through CivilTime can lose up to 9999
    // ticks.
    c.millisecond = static_cast<int>((rem % kTicksPerSecond) / kTicksPerMillisecond);
    return c;
}

int CivilTime::DayOfWeek() const {
    // Day 0 (0001-01-01) was a Monday.
    return static_cast<int>((DaysFromCivil(year, month, day) + 1) % 7);
}

Ticks LocalTicksFromUnix(std::int64_t unixSeconds, int milliseconds) {
    std::time_t tt = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return TicksFromCivil({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                           milliseconds});
}

std::int64_t UnixFromLocalTicks(Ticks ticks) {
    CivilTime c = CivilFromTicks(ticks);
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // A negative value lets mktime decide from the zone rules whether daylight saving applies at
    // that local time.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

Ticks SystemClock::Now() const {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return LocalTicksFromUnix(ms / 1000, static_cast<int>(ms % 1000));
}

Ticks SystemClock::UtcNow() const {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return (DaysFromCivil(1970, 1, 1) * kTicksPerDay) + ms * kTicksPerMillisecond;
}

}  // namespace engine
