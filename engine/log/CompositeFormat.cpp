#include "engine/log/CompositeFormat.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr int kDoubleDigits = 15;  // significant digits a double is rounded to before formatting
constexpr int kFloatDigits = 7;
constexpr int kMaxAlignment = 10000;

// A decimal number: |value| = 0.d1 d2 d3 ... x 10^scale, digits without leading or trailing
// zeros (empty for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    char DigitAt(int index) const {  // index 0 is the first significant digit
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

void Trim(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    if (d.digits.empty()) d.scale = 0;
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// Parses "d.ddddde[+-]xx" as produced by scientific formatting.
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    const auto e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    for (char c : mantissa)
        if (c >= '0' && c <= '9') d.digits += c;
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    d.scale = exponent + 1;
    Trim(d);
    return d;
}

Decimal FromFloating(double value, int significant) {
    const std::string text = fmt::format("{:.{}e}", std::fabs(value), significant - 1);
    return FromScientific(text, std::signbit(value));
}

// Shortest round-trip digits of a double or a float.
template <class T>
Decimal Shortest(T value) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific);
    if (ec != std::errc()) return FromFloating(static_cast<double>(value), kDoubleDigits);
    return FromScientific(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())),
                          std::signbit(value));
}

// Rounds half away from zero, keeping `decimals` digits after the decimal point.
void RoundTo(Decimal& d, int decimals) {
    const int keep = d.scale + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') --i;
        if (i == 0) {
            d.digits.assign(1, '1');
            d.scale += 1;
        } else {
            d.digits.resize(i);
            d.digits[i - 1] += 1;
        }
    }
    Trim(d);
}

std::string IntegerDigits(const Decimal& d, int minDigits) {
    std::string s;
    for (int i = 0; i < d.scale; ++i) s += d.DigitAt(i);
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<std::size_t>(minDigits) - s.size(), '0');
    return s;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string s;
    for (int k = 0; k < count; ++k) s += d.DigitAt(d.scale + k);
    return s;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[i];
        const std::size_t right = n - 1 - i;
        if (right > 0 && right % 3 == 0) out += ',';
    }
    return out;
}

// ---- the argument as a number ---------------------------------------------------------------

struct Number {
    enum class Kind { Integer, Double, Float } kind = Kind::Integer;
    bool negative = false;
    std::uint64_t magnitude = 0;  // integers
    double value = 0.0;           // doubles and floats (floats widened)
};

std::optional<Number> AsNumber(const FormatArg& arg) {
    Number n;
    const auto& v = arg.Get();
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        n.negative = *i < 0;
        n.magnitude = n.negative ? ~static_cast<std::uint64_t>(*i) + 1 : static_cast<std::uint64_t>(*i);
    } else if (const auto* u = std::get_if<std::uint64_t>(&v)) {
        n.magnitude = *u;
    } else if (const auto* d = std::get_if<double>(&v)) {
        n.kind = Number::Kind::Double;
        n.value = *d;
    } else if (const auto* f = std::get_if<float>(&v)) {
        n.kind = Number::Kind::Float;
        n.value = static_cast<double>(*f);
    } else {
        return std::nullopt;
    }
    return n;
}

Decimal Digits(const Number& n) {
    switch (n.kind) {
        case Number::Kind::Integer: return FromInteger(n.magnitude, n.negative);
        case Number::Kind::Double: return FromFloating(n.value, kDoubleDigits);
        case Number::Kind::Float: return FromFloating(n.value, kFloatDigits);
    }
    return {};
}

std::optional<std::string> NonFinite(const Number& n) {
    if (n.kind == Number::Kind::Integer || std::isfinite(n.value)) return std::nullopt;
    if (std::isnan(n.value)) return std::string("NaN");
    return std::string(n.value < 0 ? "-Infinity" : "Infinity");
}

// The general form: shortest round trip, scientific from 1E+15 (floats 1E+07) and from 1E-05 down.
std::string General(const Number& n) {
    if (n.kind == Number::Kind::Integer) return fmt::format("{}{}", n.negative ? "-" : "", n.magnitude);
    if (auto nonFinite = NonFinite(n)) return *nonFinite;
    const Decimal d = n.kind == Number::Kind::Float ? Shortest(static_cast<float>(n.value)) : Shortest(n.value);
    if (d.IsZero()) return n.negative ? "-0" : "0";
    const int exponent = d.scale - 1;
    const int limit = n.kind == Number::Kind::Float ? kFloatDigits : kDoubleDigits;
    std::string out;
    if (d.negative) out += '-';
    if (exponent >= limit || exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) out.append(1, '.').append(d.digits, 1);
        out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out;
    }
    const std::string integer = IntegerDigits(d, 1);
    const std::string fraction = FractionDigits(d, static_cast<int>(d.digits.size()) - d.scale);
    out += integer;
    if (!fraction.empty()) out.append(1, '.').append(fraction);
    return out;
}

// ---- standard formats -----------------------------------------------------------------------

// "N2", "F1", "D3", "P0", "X8", "G": a letter and up to two digits. nullopt: not this kind.
struct StandardFormat {
    char letter;
    int precision;  // -1 when not given
};

std::optional<StandardFormat> ParseStandard(std::string_view f) {
    if (f.empty() || f.size() > 3) return std::nullopt;
    const char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    int precision = -1;
    if (f.size() > 1) {
        precision = 0;
        for (char d : f.substr(1)) {
            if (d < '0' || d > '9') return std::nullopt;
            precision = precision * 10 + (d - '0');
        }
    }
    return StandardFormat{c, precision};
}

// false: the format cannot apply to this value.
bool FormatStandard(const Number& n, StandardFormat s, std::string& out, std::string& problem) {
    const char letter = static_cast<char>(s.letter >= 'a' ? s.letter - 32 : s.letter);
    if (letter == 'G' || letter == 'R') {
        out = General(n);
        return true;
    }
    if (letter == 'D' || letter == 'X') {
        if (n.kind != Number::Kind::Integer) {
            problem = fmt::format("'{}' needs an integer", s.letter);
            return false;
        }
        const int width = std::max(s.precision, 1);
        if (letter == 'D') {
            out.clear();
            if (n.negative && n.magnitude != 0) out += '-';
            out += IntegerDigits(FromInteger(n.magnitude, false), width);
        } else {
            const std::uint64_t bits = n.negative ? ~n.magnitude + 1 : n.magnitude;
            out = s.letter == 'X' ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width);
        }
        return true;
    }
    if (letter != 'N' && letter != 'F' && letter != 'P') {
        problem = fmt::format("unknown standard format '{}'", s.letter);
        return false;
    }
    if (auto nonFinite = NonFinite(n)) {
        out = *nonFinite;
        return true;
    }
    const int decimals = s.precision < 0 ? 2 : s.precision;
    Decimal d = Digits(n);
    if (letter == 'P' && !d.IsZero()) d.scale += 2;
    RoundTo(d, decimals);
    std::string integer = IntegerDigits(d, 1);
    if (letter != 'F') integer = Grouped(integer);
    out.clear();
    if (d.negative && !d.IsZero()) out += '-';
    out += integer;
    if (decimals > 0) out.append(1, '.').append(FractionDigits(d, decimals));
    if (letter == 'P') out += '%';
    return true;
}

// ---- custom formats -------------------------------------------------------------------------

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view f) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(f.substr(start));
    return sections;
}

struct Layout {
    int intPlaceholders = 0;
    int firstIntZero = -1;
    int fracPlaceholders = 0;
    int lastFracZero = 0;  // placeholders up to and including the last '0' after the point
    bool hasPoint = false;
    bool grouping = false;
    int thousandsScale = 0;
    int percent = 0;
};

// Reads one section's placeholders; false when a quote is left open.
bool ReadLayout(std::string_view f, Layout& layout) {
    int pendingCommas = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            const auto close = f.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
            continue;
        }
        if (c == '0' || c == '#') {
            if (!layout.hasPoint) {
                if (pendingCommas > 0) layout.grouping = true;
                pendingCommas = 0;
                if (c == '0' && layout.firstIntZero < 0) layout.firstIntZero = layout.intPlaceholders;
                ++layout.intPlaceholders;
            } else {
                ++layout.fracPlaceholders;
                if (c == '0') layout.lastFracZero = layout.fracPlaceholders;
            }
        } else if (c == ',' && !layout.hasPoint && layout.intPlaceholders > 0) {
            ++pendingCommas;
        } else if (c == '.' && !layout.hasPoint) {
            layout.hasPoint = true;
            layout.thousandsScale += pendingCommas;
            pendingCommas = 0;
        } else if (c == '%') {
            ++layout.percent;
        }
    }
    if (!layout.hasPoint) layout.thousandsScale += pendingCommas;
    return true;
}

bool FormatCustom(const Number& n, std::string_view format, std::string& out, std::string& problem) {
    if (auto nonFinite = NonFinite(n)) {
        out = *nonFinite;
        return true;
    }
    const std::vector<std::string_view> sections = Sections(format);
    Decimal d = Digits(n);
    std::string_view section = sections[0];
    bool writeSign = true;
    if (d.negative && !d.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        writeSign = false;
    } else if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }

    Layout layout;
    if (!ReadLayout(section, layout)) {
        problem = "a quoted literal is not closed";
        return false;
    }
    if (!d.IsZero()) d.scale += 2 * layout.percent - 3 * layout.thousandsScale;
    RoundTo(d, layout.fracPlaceholders);

    const int minInt = layout.firstIntZero < 0 ? 0 : layout.intPlaceholders - layout.firstIntZero;
    const std::string integer = IntegerDigits(d, minInt);
    std::string fraction = FractionDigits(d, layout.fracPlaceholders);
    while (static_cast<int>(fraction.size()) > layout.lastFracZero && fraction.back() == '0') fraction.pop_back();

    const int total = static_cast<int>(integer.size());
    auto emitInteger = [&](int from, int to) {  // digits [from, to) of `integer`, with separators
        for (int j = from; j < to; ++j) {
            out += integer[static_cast<std::size_t>(j)];
            const int right = total - 1 - j;
            if (layout.grouping && right > 0 && right % 3 == 0) out += ',';
        }
    };

    out.clear();
    if (writeSign && d.negative && !d.IsZero()) out += '-';
    int intIndex = 0;
    int fracIndex = 0;
    bool inFraction = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size()) out += section[++i];
            continue;
        }
        if (c == '\'' || c == '"') {
            const auto close = section.find(c, i + 1);
            out += section.substr(i + 1, close - i - 1);
            i = close;
            continue;
        }
        if ((c == '0' || c == '#') && !inFraction) {
            const int leading = total - layout.intPlaceholders;  // digits beyond the placeholders
            if (intIndex == 0 && leading > 0) emitInteger(0, leading);
            const int j = leading + intIndex;
            if (j >= 0) emitInteger(j, j + 1);
            ++intIndex;
        } else if ((c == '0' || c == '#') && inFraction) {
            if (fracIndex < static_cast<int>(fraction.size())) out += fraction[static_cast<std::size_t>(fracIndex)];
            ++fracIndex;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            if (layout.intPlaceholders == 0) emitInteger(0, total);
            if (!fraction.empty()) out += '.';
        } else if (c == ',' || c == '.') {
            // group separators and scaling commas are markers; later points are ignored
        } else {
            out += c;
        }
    }
    return true;
}

// ---- composite parsing ----------------------------------------------------------------------

bool FormatValue(const FormatArg& arg, std::string_view format, std::string& out, std::string& problem) {
    if (const auto* text = std::get_if<std::string>(&arg.Get())) {
        out = *text;  // strings ignore numeric formats
        return true;
    }
    const Number n = *AsNumber(arg);
    if (format.empty()) {
        out = General(n);
        return true;
    }
    if (auto standard = ParseStandard(format)) return FormatStandard(n, *standard, out, problem);
    return FormatCustom(n, format, out, problem);
}

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Malformed(std::string_view format, std::string_view problem) {
    Log::Error("[Format] malformed format string \"{}\": {}; shown as written", format, problem);
    return std::string(format);
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::string value;
    std::string problem;
    const std::size_t n = format.size();
    auto skipSpaces = [&](std::size_t& i) {
        while (i < n && format[i] == ' ') ++i;
    };
    auto readNumber = [&](std::size_t& i, int& number) {
        const std::size_t start = i;
        number = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9' && i - start < 7) number = number * 10 + (format[i++] - '0');
        return i > start && !(i < n && format[i] >= '0' && format[i] <= '9');
    };

    for (std::size_t i = 0; i < n;) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return Malformed(format, fmt::format("'}}' at {} has no matching '{{'", i));
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t itemStart = i++;
        int index = 0;
        skipSpaces(i);
        if (!readNumber(i, index)) return Malformed(format, fmt::format("item at {} has no argument index", itemStart));
        skipSpaces(i);
        int width = 0;
        if (i < n && format[i] == ',') {
            ++i;
            skipSpaces(i);
            const bool left = i < n && format[i] == '-';
            if (left) ++i;
            if (!readNumber(i, width) || width > kMaxAlignment)
                return Malformed(format, fmt::format("item at {} has a bad alignment", itemStart));
            if (left) width = -width;
            skipSpaces(i);
        }
        std::string_view numberFormat;
        if (i < n && format[i] == ':') {
            const std::size_t start = ++i;
            while (i < n && format[i] != '}' && format[i] != '{') ++i;
            numberFormat = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') return Malformed(format, fmt::format("item at {} is not closed", itemStart));
        ++i;
        if (static_cast<std::size_t>(index) >= args.size())
            return Malformed(format, fmt::format("argument {} is missing ({} given)", index, args.size()));

        problem.clear();
        if (!FormatValue(args[static_cast<std::size_t>(index)], numberFormat, value, problem))
            return Malformed(format, problem);
        const std::size_t length = CodePoints(value);
        const std::size_t pad = static_cast<std::size_t>(std::abs(width)) > length
                                    ? static_cast<std::size_t>(std::abs(width)) - length
                                    : 0;
        if (width > 0) out.append(pad, ' ');
        out += value;
        if (width < 0) out.append(pad, ' ');
    }
    return out;
}

std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
    return FormatComposite(format, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string FormatNumber(const FormatArg& value, std::string_view numberFormat) {
    std::string out;
    std::string problem;
    if (!FormatValue(value, numberFormat, out, problem)) return Malformed(numberFormat, problem);
    return out;
}

}  // namespace engine
