#pragma once
// Composite format strings, as the game's texts are written: "WAVE {0}/{1}",
// "{0:#,0} coins", "{1,-8}{0,6:0.0}". Numbers are written as the invariant culture writes them.
//   - items "{index[,alignment][:format]}", indexes in any order and repeated; alignment pads
//     to a width (up to 7 digits), right-aligned when positive, left-aligned when negative;
//   - "{{" and "}}" for literal braces, also inside an item's format ("{0:0}}x}" -> "5}x");
//   - custom numeric formats: "0" and "#" digit placeholders, "." decimal point, "," group
//     separators ("#,##0") or, right before the point or the end, division by 1000 ("#,0,"),
//     "%" (times 100) and "‰" (times 1000), exponents "E+00", "E-0", "e0", 'quoted' and
//     \escaped literals, and up to three ";" sections (positive;negative;zero), a value that
//     rounds to zero taking the zero section;
//   - standard formats C, D, E, F, G, N, P, R, X with an optional precision of up to two digits:
//     C "¤1,234.50" and "(¤1.00)", E "1.234568E+003", P "50.00 %", X of a negative integer
//     in the width of its type ("FFFFFFFF" for a 32-bit -1), R the shortest round-trip form.
// With no format or "G", a double is written with at most 15 significant digits and a float
// with at most 7, without trailing zeros, in scientific form from E+15 (floats E+07) and below
// E-05: 0.1 + 0.2 is "0.3", 0.15f * 100 is "15". Pass a float as a float: widened to a double
// it shows its binary error. Rounding is half away from zero on those decimal digits; a value
// that rounds to zero is written without a sign. A string argument ignores any numeric format.
// A malformed format string never throws: one error is logged and the text is returned as given.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One argument of a composite format: an integer, a double, a float or a string.
class FormatArg {
public:
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    FormatArg(T value) : bits_(static_cast<int>(sizeof(T) * 8)) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_signed_v<T>) value_ = static_cast<std::int64_t>(value);
        else value_ = static_cast<std::uint64_t>(value);
    }
    FormatArg(double value) : value_(value) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(const char* text) : value_(std::string(text ? text : "")) {}
    FormatArg(const std::string& text) : value_(text) {}
    FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}

    using Value = std::variant<std::int64_t, std::uint64_t, double, float, std::string>;
    const Value& Get() const { return value_; }
    // The width of the integer type the argument came from (8 to 64); "X" writes negatives in it.
    int IntegerBits() const { return bits_; }

private:
    Value value_;
    int bits_ = 64;
};

// Spelled as in the texts' call sites: FormatComposite("WAVE {0}/{1}", {Arg(3), Arg(10)}).
inline FormatArg Arg(FormatArg value) { return value; }

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args);

// Compose("WAVE {0}/{1}", wave, total)
template <class... Args>
std::string Compose(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatComposite(format, std::span<const FormatArg>{});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatComposite(format, std::span<const FormatArg>(list));
    }
}

// One value with one numeric format, as "{0:format}" would give it ("#,0" -> "1,234").
std::string FormatNumber(const FormatArg& value, std::string_view numberFormat);

}  // namespace engine
