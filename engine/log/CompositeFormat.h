#pragma once
// Composite format strings, as the game's texts are written: "WAVE {0}/{1}",
// "{0:#,0} coins", "{1,-8}{0,6:0.0}". Supported:
//   - items "{index[,alignment][:format]}", indexes in any order and repeated;
//     alignment pads to a width, right-aligned when positive, left-aligned when negative;
//   - "{{" and "}}" for literal braces;
//   - custom numeric formats: "0" and "#" digit placeholders ("00", "000"), "." decimal point
//     ("0.0", "0.##"), "," group separators ("#,0", "#,##0") or, right before the point or
//     the end, division by 1000 ("#,0,"), "%" (times 100), 'quoted' and \escaped literals,
//     and up to three ";" sections (positive;negative;zero);
//   - standard formats N[n] (grouped, 2 decimals by default), F[n] (fixed), D[n] (integers,
//     zero padded), P[n] (percent, written "12%"), X[n] (hex integers), G/R (general).
// Rounding is half away from zero, on the decimal digits of the value: integers exactly,
// doubles to 15 significant digits, floats to 7. Without a format, doubles and floats print
// their shortest round-trip form ("0.1", "1E+15"); a string argument ignores any numeric format.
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
    FormatArg(T value) {  // NOLINT(google-explicit-constructor): arguments convert implicitly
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

private:
    Value value_;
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
