/*
 * Reads stored texts back into numbers, bools, date-times and time spans, and writes the texts for
 * doubles, date-times and time spans. Numbers share one template built on std::from_chars. Dates
 * and spans are read by small steps, ReadInt, Expect and ReadFraction, which move a shared
 * position through the text and report failure at the first mismatch. Each reader must consume its
 * whole text, so trailing characters are refused. Date fields meet in Compose, which turns them
 * into ticks.
 */
#include "game/framework/records/ValueUtils.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {
namespace {

// Returns a view into the caller's text, so it is valid only as long as that text is. The casts to
// unsigned char matter because std::isspace is undefined for negative char values.
std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Shared by the numeric readers; T sets the accepted range. " +42 " gives 42, "42x" fails because
// parsing stops before the end, and "300" as std::uint8_t fails as out of range.
template <class T>
std::optional<T> Parse(std::string_view text) {
    text = TrimSpaces(text);
    // std::from_chars accepts a leading minus for signed types but no plus, so the plus is removed
    // here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    // std::from_chars also reads "inf" and "nan" as floating values; both are refused so callers
    // get finite numbers only.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Reads 1..maxDigits digits at `pos`.
bool ReadInt(std::string_view s, std::size_t& pos, int minDigits, int maxDigits, int& out) {
    // Equal minDigits and maxDigits demand a fixed width. Reading stops at maxDigits, so an extra
    // digit is left for the next step to refuse: with a width of 2, "123:" stops at the 3, where a
    // colon is expected. The small limits the callers pass also keep value from overflowing.
    int digits = 0;
    int value = 0;
    while (pos < s.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    // On failure out is not written, though pos may have moved; callers give up on the whole text
    // then.
    if (digits < minDigits) return false;
    out = value;
    return true;
}

// Moves pos only when the character matches.
bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// ".fffffff" (1 to 7 digits) -> ticks.
bool ReadFraction(std::string_view s, std::size_t& pos, engine::Ticks& ticks) {
    ticks = 0;
    // The fraction is optional: without a dot this succeeds with zero ticks and leaves pos where
    // it was.
    if (pos >= s.size() || s[pos] != '.') return true;
    ++pos;
    int digits = 0;
    engine::Ticks value = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        // An eighth digit would be finer than a tick, so the text is refused rather than rounded.
        if (digits == 7) return false;
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0) return false;
    // Pads the missing places with zeros so the digits count as ticks: ".5" reads as 5 and six
    // multiplications make it 5000000.
    for (int i = digits; i < 7; ++i) value *= 10;
    ticks = value;
    return true;
}

// The readers check mainly digit counts and separators; whether the fields form a date and time is
// left to TryTicksFromCivil. The fraction is added afterwards because it is already in ticks.
std::optional<engine::Ticks> Compose(int year, int month, int day, int hour, int minute, int second,
                                     engine::Ticks fraction) {
    const auto ticks = engine::TryTicksFromCivil({year, month, day, hour, minute, second, 0});
    if (!ticks) return std::nullopt;
    return *ticks + fraction;
}

std::optional<engine::Ticks> ParseRoundTrip(std::string_view s) {
    std::size_t pos = 0;
    // Left uninitialised on purpose of the chain below: a failed step returns before any field is
    // used.
    int year, month, day, hour, minute, second;
    if (!ReadInt(s, pos, 4, 4, year) || !Expect(s, pos, '-') || !ReadInt(s, pos, 2, 2, month) ||
        !Expect(s, pos, '-') || !ReadInt(s, pos, 2, 2, day) || !Expect(s, pos, 'T') ||
        !ReadInt(s, pos, 2, 2, hour) || !Expect(s, pos, ':') || !ReadInt(s, pos, 2, 2, minute) ||
        !Expect(s, pos, ':') || !ReadInt(s, pos, 2, 2, second))
        return std::nullopt;
    engine::Ticks fraction = 0;
    if (!ReadFraction(s, pos, fraction)) return std::nullopt;
    if (pos < s.size() && s[pos] == 'Z') {
        ++pos;
    } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        ++pos;
        int oh, om;
        if (!ReadInt(s, pos, 2, 2, oh) || !Expect(s, pos, ':') || !ReadInt(s, pos, 2, 2, om) || oh > 14 || om > 59)
            return std::nullopt;
    }
    if (pos != s.size()) return std::nullopt;
    return Compose(year, month, day, hour, minute, second, fraction);
}

// "M/d/yyyy h:mm:ss AM" or "M/d/yyyy H:mm:ss".
std::optional<engine::Ticks> ParseGeneral(std::string_view s) {
    // The separators and the month-day-year order are fixed and do not depend on the system's
    // locale.
    std::size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadInt(s, pos, 1, 2, month) || !Expect(s, pos, '/') || !ReadInt(s, pos, 1, 2, day) ||
        !Expect(s, pos, '/') || !ReadInt(s, pos, 4, 4, year) || !Expect(s, pos, ' ') ||
        !ReadInt(s, pos, 1, 2, hour) || !Expect(s, pos, ':') || !ReadInt(s, pos, 2, 2, minute) ||
        !Expect(s, pos, ':') || !ReadInt(s, pos, 2, 2, second))
        return std::nullopt;
    if (pos < s.size()) {
        std::string_view rest = s.substr(pos);
        // The marker must be one space and capitals, ending the text; without a marker the hour is
        // taken as a 24-hour one.
        if (rest != " AM" && rest != " PM") return std::nullopt;
        // Checked before the shift below, so that "13:00:00 PM" is refused instead of becoming
        // hour 25.
        if (hour < 1 || hour > 12) return std::nullopt;
        // On the 12-hour clock 12 AM is hour 0 and 12 PM stays 12, while 6 PM becomes 18.
        if (rest == " AM" && hour == 12) hour = 0;
        if (rest == " PM" && hour != 12) hour += 12;
    }
    return Compose(year, month, day, hour, minute, second, 0);
}

}  // namespace

// Gives a plain bool, so unreadable text cannot be told from false. Spaces are not trimmed: "
// true" is false.
bool ValueUtils::ToBool(std::string_view text) {
    if (text == "1") return true;
    // The length check also keeps the loop's index inside both texts.
    if (text.size() != 4) return false;
    constexpr std::string_view kTrue = "true";
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != kTrue[i]) return false;
    }
    return true;
}

std::optional<int> ValueUtils::ToInt(std::string_view text) { return Parse<int>(text); }
std::optional<unsigned> ValueUtils::ToUInt(std::string_view text) { return Parse<unsigned>(text); }
std::optional<std::int64_t> ValueUtils::ToLong(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<std::uint64_t> ValueUtils::ToULong(std::string_view text) { return Parse<std::uint64_t>(text); }
std::optional<float> ValueUtils::ToFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ValueUtils::ToDouble(std::string_view text) { return Parse<double>(text); }

// std::from_chars reads these one-byte types as numbers, not characters, so "7" gives 7 and not
// the code of the digit.
std::optional<std::int8_t> ValueUtils::ToSByte(std::string_view text) { return Parse<std::int8_t>(text); }
std::optional<std::uint8_t> ValueUtils::ToByte(std::string_view text) { return Parse<std::uint8_t>(text); }
std::optional<std::int16_t> ValueUtils::ToShort(std::string_view text) { return Parse<std::int16_t>(text); }
std::optional<std::uint16_t> ValueUtils::ToUShort(std::string_view text) { return Parse<std::uint16_t>(text); }
std::optional<long double> ValueUtils::ToDecimal(std::string_view text) { return Parse<long double>(text); }

std::string_view ValueUtils::Trim(std::string_view text) { return TrimSpaces(text); }

std::string ValueUtils::FromDouble(double value) { return fmt::format("{}", value); }

std::string ValueUtils::FromDateTime(engine::Ticks localTicks) {
    const engine::CivilTime c = engine::CivilFromTicks(localTicks);
    // The remainder of a negative number is negative in C++. Adding one second and taking the
    // remainder again brings it into 0 to kTicksPerSecond - 1, so -1 tick gives kTicksPerSecond -
    // 1.
    const engine::Ticks fraction = ((localTicks % engine::kTicksPerSecond) + engine::kTicksPerSecond) %
                                   engine::kTicksPerSecond;
    // The fraction is padded to seven places, so 5 ticks are written ".0000005"; without the
    // padding they would read back as half a second.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", c.year, c.month, c.day, c.hour, c.minute,
                       c.second, fraction);
}

std::optional<engine::Ticks> ValueUtils::ToDateTime(std::string_view text) {
    text = TrimSpaces(text);
    // The two forms cannot be confused: this one starts with four digits and a dash, the general
    // one with one or two digits and a slash.
    if (auto t = ParseRoundTrip(text)) return t;
    return ParseGeneral(text);
}

std::string ValueUtils::FromTimeSpan(engine::Ticks span) {
    const bool negative = span < 0;
    // The magnitude, kept unsigned so the smallest value has one too.
    const std::uint64_t m = negative ? 0 - static_cast<std::uint64_t>(span) : static_cast<std::uint64_t>(span);
    const std::uint64_t perSecond = engine::kTicksPerSecond;
    const std::uint64_t totalSeconds = m / perSecond;
    const std::uint64_t fraction = m % perSecond;
    const std::uint64_t days = totalSeconds / 86400;
    std::string out = negative ? "-" : "";
    if (days > 0) out += fmt::format("{}.", days);
    // Whole days have their own field, so hours wrap at 24: 90061 seconds are written
    // "1.01:01:01". Days and fraction are left out when zero, and a zero span is "00:00:00".
    out += fmt::format("{:02}:{:02}:{:02}", totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60);
    if (fraction != 0) out += fmt::format(".{:07}", fraction);
    return out;
}

std::optional<engine::Ticks> ValueUtils::ToTimeSpan(std::string_view text) {
    std::string_view s = TrimSpaces(text);
    bool negative = false;
    // The sign is taken off first and applied to the finished total, so it covers the days and the
    // fraction as well.
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    // Optional "d." before the hours.
    std::int64_t days = 0;
    const std::size_t colon = s.find(':');
    const std::size_t dot = s.find('.');
    // A dot can mark days or a fraction; its place relative to the first colon decides. In
    // "1.02:03:04" it comes first and gives 1 day, in "02:03:04.5" it comes later and is left for
    // ReadFraction.
    if (dot != std::string_view::npos && (colon == std::string_view::npos || dot < colon)) {
        auto d = Parse<std::int64_t>(s.substr(0, dot));
        if (!d || *d < 0 || *d > 10675199) return std::nullopt;
        days = *d;
        s.remove_prefix(dot + 1);
    }
    std::size_t pos = 0;
    int hours, minutes, seconds;
    // Hours stop at 23 because longer spans carry days: "24:00:00" is refused, "1.00:00:00" is
    // read.
    if (!ReadInt(s, pos, 1, 2, hours) || !Expect(s, pos, ':') || !ReadInt(s, pos, 2, 2, minutes) ||
        !Expect(s, pos, ':') || !ReadInt(s, pos, 2, 2, seconds) || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    engine::Ticks fraction = 0;
    if (!ReadFraction(s, pos, fraction) || pos != s.size()) return std::nullopt;
    // The sum is done in 64 bits because days is 64-bit. "-1.00:00:01" gives 86401 seconds in
    // ticks, negated on return.
    const engine::Ticks total = ((days * 86400 + hours * 3600 + minutes * 60 + seconds) * engine::kTicksPerSecond) +
                                fraction;
    return negative ? -total : total;
}

}  // namespace game
