#pragma once
// ValueUtils: conversions of stored texts back into values, used by the enciphered
// stores and the saved countdowns. Nothing here throws: a text that cannot be read
// gives an empty optional and the caller decides (usually: the default, with a log line).
//
// Date-times are local-clock ticks (engine::Ticks). Their stored text is the
// round-trip form "2026-01-31T18:05:09.1234567"; reading also accepts a trailing "Z"
// or "+hh:mm" (ignored: the clock time is kept as written) and the general form
// "1/31/2026 6:05:09 PM" that older saves used. Time spans use the constant form
// "[-][d.]hh:mm:ss[.fffffff]".
#include "engine/time/Clock.h"
#include "game/framework/helpers/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ValueUtils {
public:
    // True when the text is "1" or, ignoring case, "true".
    static bool ToBool(std::string_view text);

    // Decimal numbers; surrounding spaces and a leading '+' are accepted, nothing else.
    static std::optional<int> ToInt(std::string_view text);
    static std::optional<unsigned> ToUInt(std::string_view text);
    static std::optional<std::int64_t> ToLong(std::string_view text);
    static std::optional<std::uint64_t> ToULong(std::string_view text);
    static std::optional<float> ToFloat(std::string_view text);
    static std::optional<double> ToDouble(std::string_view text);
    // The small integers, each refused outside its range.
    static std::optional<std::int8_t> ToSByte(std::string_view text);
    static std::optional<std::uint8_t> ToByte(std::string_view text);
    static std::optional<std::int16_t> ToShort(std::string_view text);
    static std::optional<std::uint16_t> ToUShort(std::string_view text);
    // A decimal number, kept in the widest floating type (18 significant digits and more).
    static std::optional<long double> ToDecimal(std::string_view text);

    // An enumeration member by its exact name (surrounding spaces ignored); nothing for any
    // other text.
    template <NamedEnum E>
    static std::optional<E> ToEnum(std::string_view text) {
        return EnumNames::Parse<E>(Trim(text));
    }
    static std::string_view Trim(std::string_view text);

    // The shortest text that reads back as the same value.
    static std::string FromDouble(double value);

    // Throws std::out_of_range for ticks outside the calendar (see engine/time/Clock.h).
    static std::string FromDateTime(engine::Ticks localTicks);
    static std::optional<engine::Ticks> ToDateTime(std::string_view text);

    static std::string FromTimeSpan(engine::Ticks span);
    static std::optional<engine::Ticks> ToTimeSpan(std::string_view text);
};

}  // namespace game
