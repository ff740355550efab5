/*
 * Formats text from a composite string whose items look like "{index,width:format}".
 * FormatComposite parses the items and hands each argument to FormatValue, which copies strings
 * and sends numbers to the general, standard or custom formatter. Outside the plain integer and
 * hexadecimal paths, a number becomes a Decimal, a digit string with a scale, which is rounded
 * there and then laid out, so rounding works on decimal digits and not on binary values. A
 * formatter that cannot apply fills a problem text and returns false; the public functions then
 * log it and return the format string unchanged.
 */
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

// Significant digits a value is rounded to before any format applies, and the most a precision
// can ask for (G16, E15 and beyond).
constexpr int kDoubleDigits = 15;
// 17 digits are enough to tell any two doubles apart, and 9 are enough for floats.
constexpr int kDoubleMaxDigits = 17;
constexpr int kFloatDigits = 7;
constexpr int kFloatMaxDigits = 9;
// Written as UTF-8 bytes and matched bytewise, so this sign takes up three positions when a custom
// format is scanned.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";
constexpr std::string_view kCurrency = "\xC2\xA4";

// A decimal number: |value| = 0.d1 d2 d3 ... x 10^scale, digits without leading or trailing
// zeros (empty for zero, whose scale is 0).
struct Decimal {
    bool negative = false;
    std::string digits;
    // The point stands before the first digit: 1234.5 is "12345" with scale 4, 0.05 is "5" with
    // scale -1, and 1200 is "12" with scale 4.
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    // Positions outside the stored digits read as '0', which lets the layout code ask for leading
    // and trailing zeros that Trim removed.
    char DigitAt(int index) const {  // index 0 is the first significant digit
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

// Restores the form Decimal relies on after digits were set or cut. Dropping a leading zero lowers
// the scale, so "0012" with scale 4 becomes "12" with scale 2; dropping a trailing zero leaves the
// scale alone, as it is measured from the front.
void Trim(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = false;  // zero is never written with a sign
    }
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
    // Without an exponent the mantissa is the whole text and the exponent stays 0.
    const auto e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    for (char c : mantissa)
        if (c >= '0' && c <= '9') d.digits += c;
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // std::from_chars accepts a minus sign but not a plus.
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    // Scientific text has one digit before the point and Decimal has none, hence the extra one:
    // "1.5e-07" becomes "15" with scale -6.
    d.scale = exponent + 1;
    Trim(d);
    return d;
}

// The precision of 'e' counts digits after the point, hence one less than `significant`. This
// first rounding hides binary noise: 2.675 is stored slightly below its written value, but at 15
// digits it is exactly 2.675 again and so rounds to 2.68 at two decimals.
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
    if (ec != std::errc()) return FromFloating(static_cast<double>(value), kDoubleMaxDigits);
    return FromScientific(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())),
                          std::signbit(value));
}

// Rounds half away from zero, keeping `keep` significant digits (none or fewer: zero, unless
// exactly none are kept and the first digit rounds up).
void RoundSignificant(Decimal& d, int keep) {
    // Nothing to drop. This also returns early for zero when `keep` is 0 or more, so the lookup
    // below has a digit to read.
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies more than one place below the last kept one, so it cannot round up:
    // 0.04 to no decimals has scale -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        Trim(d);
        return;
    }
    // The first dropped digit decides alone; those after it cannot change a half-away-from-zero
    // result.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') --i;
        // The carry ran through every kept digit, or none was kept. 9.96 to two digits turns "99"
        // into "1" and scale 1 into 2, giving 10; 0.6 to no digits becomes 1 the same way.
        if (i == 0) {
            d.digits.assign(1, '1');
            d.scale += 1;
        } else {
            // The trailing nines turn into zeros, which are not stored: "199" rounded up becomes
            // "2" with the same scale.
            d.digits.resize(i);
            d.digits[i - 1] += 1;
        }
    }
    Trim(d);
}

// Rounds half away from zero, keeping `decimals` digits after the decimal point.
void RoundTo(Decimal& d, int decimals) { RoundSignificant(d, d.scale + decimals); }

// A scale of 0 or less gives no digits here, so a `minDigits` of 1 is what puts the "0" before the
// point in 0.5.
std::string IntegerDigits(const Decimal& d, int minDigits) {
    std::string s;
    for (int i = 0; i < d.scale; ++i) s += d.DigitAt(i);
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<std::size_t>(minDigits) - s.size(), '0');
    return s;
}

// Starts at the digit just after the point. For 0.05 the scale is -1, so the first lookup is at
// index -1 and gives '0', the second gives '5': "05".
std::string FractionDigits(const Decimal& d, int count) {
    std::string s;
    for (int k = 0; k < count; ++k) s += d.DigitAt(d.scale + k);
    return s;
}

// A comma follows a digit when the number of digits to its right is a multiple of three, as in
// "1,234,567". The input must be bare digits, so callers add the sign and the fraction afterwards.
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

// "E+003", "e-05", "E4": the exponent letter, a sign ('+' only when asked) and at least
// `minDigits` digits.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0) out += '-';
    else if (plusSign) out += '+';
    out += fmt::format("{:0{}}", std::abs(exponent), minDigits);
}

// ---- the argument as a number ---------------------------------------------------------------

struct Number {
    // Floats stay apart from doubles because they carry fewer reliable digits and have their own
    // shortest form.
    enum class Kind { Integer, Double, Float } kind = Kind::Integer;
    bool negative = false;
    std::uint64_t magnitude = 0;  // integers
    int bits = 64;                // integers: the width of their type
    double value = 0.0;           // doubles
    float single = 0.0f;          // floats
};

// Gives nullopt for an argument that is none of the four numeric kinds, such as a string.
std::optional<Number> AsNumber(const FormatArg& arg) {
    Number n;
    const auto& v = arg.Get();
    n.bits = arg.IntegerBits();
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        n.negative = *i < 0;
        // Negating in unsigned arithmetic avoids overflow for the smallest 64-bit value, whose
        // magnitude 9223372036854775808 does not fit the signed type.
        n.magnitude = n.negative ? ~static_cast<std::uint64_t>(*i) + 1 : static_cast<std::uint64_t>(*i);
    } else if (const auto* u = std::get_if<std::uint64_t>(&v)) {
        n.magnitude = *u;
    } else if (const auto* d = std::get_if<double>(&v)) {
        n.kind = Number::Kind::Double;
        n.value = *d;
    } else if (const auto* f = std::get_if<float>(&v)) {
        n.kind = Number::Kind::Float;
        n.single = *f;
    } else {
        return std::nullopt;
    }
    return n;
}

// The value's decimal digits: integers exactly, doubles to 15 significant digits and floats to
// 7, or to 17 and 9 when `extended` (a precision beyond those was asked for).
Decimal Digits(const Number& n, bool extended = false) {
    switch (n.kind) {
        case Number::Kind::Integer: return FromInteger(n.magnitude, n.negative);
        case Number::Kind::Double: return FromFloating(n.value, extended ? kDoubleMaxDigits : kDoubleDigits);
        case Number::Kind::Float:
            // Widening a float to double is exact, so the digit count decides what shows: 0.1f
            // gives "1" at 7 digits and "100000001" at 9.
            return FromFloating(static_cast<double>(n.single), extended ? kFloatMaxDigits : kFloatDigits);
    }
    return {};
}

int DefaultDigits(const Number& n) {
    switch (n.kind) {
        case Number::Kind::Integer: return n.bits > 32 ? 19 : 10;
        case Number::Kind::Double: return kDoubleDigits;
        case Number::Kind::Float: return kFloatDigits;
    }
    return kDoubleDigits;
}

// Callers test this before taking digits: the text for infinity or NaN holds no digits, so
// FromScientific would turn it into zero.
std::optional<std::string> NonFinite(const Number& n) {
    const double v = n.kind == Number::Kind::Float ? static_cast<double>(n.single) : n.value;
    if (n.kind == Number::Kind::Integer || std::isfinite(v)) return std::nullopt;
    if (std::isnan(v)) return std::string("NaN");
    return std::string(v < 0 ? "-Infinity" : "Infinity");
}

// The general layout of `d`: fixed while the exponent is from -5 up to below `maxDigits`,
// scientific ("1.5E-07", "1E+15") otherwise.
std::string GeneralLayout(const Decimal& d, int maxDigits, char exponentLetter) {
    std::string out;
    if (d.negative) out += '-';
    int position = d.scale;
    // 0.0001 has scale -3 and stays fixed, while 0.00001 has scale -4 and becomes "1E-05". At the
    // upper end a scale equal to `maxDigits` is still fixed.
    const bool scientific = position > maxDigits || position < -3;
    if (scientific) position = 1;
    std::size_t next = 0;
    if (position > 0) {
        // Digits may run out before the point is reached; 1200 is stored as "12" and gets its two
        // zeros here.
        for (; position > 0; --position) out += next < d.digits.size() ? d.digits[next++] : '0';
    } else {
        out += '0';
    }
    // A negative position is the number of zeros between the point and the first digit, one for
    // 0.05. A whole number has no digits left and gets no point.
    if (next < d.digits.size() || position < 0) {
        out += '.';
        for (; position < 0; ++position) out += '0';
        out.append(d.digits, next);
    }
    if (scientific) AppendExponent(out, d.scale - 1, exponentLetter, 2, true);
    return out;
}

// "G" and "G<precision>" (and no format at all).
std::string General(const Number& n, int precision, char exponentLetter = 'E') {
    if (auto nonFinite = NonFinite(n)) return *nonFinite;
    // Integers without a precision, or with "G0", are written exactly, whatever their length.
    if (n.kind == Number::Kind::Integer && precision <= 0) return fmt::format("{}{}", n.negative ? "-" : "", n.magnitude);
    const int maxDigits = precision > 0 ? precision : DefaultDigits(n);
    // The longer digits are fetched only for a precision beyond the default: 0.1 shows as "0.1" by
    // default but as "0.10000000000000001" under "G17".
    Decimal d = Digits(n, maxDigits > DefaultDigits(n));
    // Rounding comes before the layout because it can change the scale: 999.96 under "G4" becomes
    // 1000, which still fits in four digits.
    RoundSignificant(d, maxDigits);
    return GeneralLayout(d, maxDigits, exponentLetter);
}

// "R": the fewest digits that read back as the same double or float.
std::string RoundTrip(const Number& n, char exponentLetter) {
    if (auto nonFinite = NonFinite(n)) return *nonFinite;
    // A float must go through its own overload. Widened to double first, 0.1f would need many more
    // digits to read back.
    const Decimal d = n.kind == Number::Kind::Float ? Shortest(n.single) : Shortest(n.value);
    // Raised to the digit count so that a long whole number stays fixed: 12345678901234568 needs
    // 17 digits, more than the default 15.
    const int maxDigits = std::max(static_cast<int>(d.digits.size()), DefaultDigits(n));
    return GeneralLayout(d, maxDigits, exponentLetter);
}

// ---- standard formats -----------------------------------------------------------------------

// "N2", "F1", "D3", "P0", "X8", "G": a letter and up to two digits. nullopt: not this kind.
struct StandardFormat {
    char letter;
    int precision;  // -1 when not given
};

// Decides between the two format families. "N2" gives letter N and precision 2, while "0.00",
// "N100" and "Nx" give nullopt and are treated as custom formats. An unknown letter still passes
// here and is refused by FormatStandard.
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

// "1.234568E+003": one digit, `decimals` more after the point, a signed exponent of 3 digits.
std::string Scientific(const Number& n, int decimals, char exponentLetter) {
    // The digit before the point counts too: 1234567.89 with 6 decimals keeps 7 digits and gives
    // "1.234568E+006".
    const int significant = decimals + 1;
    Decimal d = Digits(n, significant > DefaultDigits(n));
    RoundSignificant(d, significant);
    std::string out = d.negative ? "-" : "";
    out += d.DigitAt(0);
    if (decimals > 0) {
        out += '.';
        for (int k = 1; k <= decimals; ++k) out += d.DigitAt(k);
    }
    // Zero has scale 0, which would otherwise print an exponent of -1.
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, exponentLetter, 3, true);
    return out;
}

// false: the format cannot apply to this value.
bool FormatStandard(const Number& n, StandardFormat s, std::string& out, std::string& problem) {
    // ParseStandard lets only ASCII letters through, so this comparison is enough. Case affects
    // the exponent letter and the hexadecimal digits, not the choice of format.
    const bool lower = s.letter >= 'a';
    const char letter = static_cast<char>(lower ? s.letter - 32 : s.letter);
    if (letter == 'G') {
        out = General(n, s.precision, lower ? 'e' : 'E');
        return true;
    }
    if (letter == 'R') {
        if (n.kind == Number::Kind::Integer) {
            problem = fmt::format("'{}' needs a floating-point value", s.letter);
            return false;
        }
        out = RoundTrip(n, lower ? 'e' : 'E');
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
            // The sign is not counted in the width: -5 under "D3" gives "-005".
            if (n.negative && n.magnitude != 0) out += '-';
            out += IntegerDigits(FromInteger(n.magnitude, false), width);
        } else {
            // Negative integers in the two's complement of their own width.
            const std::uint64_t mask = n.bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n.bits) - 1;
            // The mask removes the sign bits above the type's width, so -1 of a 32-bit type gives
            // FFFFFFFF and not sixteen digits. Shifting by 64 is undefined, which is why the full
            // width has its own mask.
            const std::uint64_t bits = (n.negative ? ~n.magnitude + 1 : n.magnitude) & mask;
            out = lower ? fmt::format("{:0{}x}", bits, width) : fmt::format("{:0{}X}", bits, width);
        }
        return true;
    }
    // Tested before the non-finite check, so an unknown letter is reported even when the value is
    // NaN.
    if (letter != 'N' && letter != 'F' && letter != 'P' && letter != 'C' && letter != 'E') {
        problem = fmt::format("unknown standard format '{}'", s.letter);
        return false;
    }
    if (auto nonFinite = NonFinite(n)) {
        out = *nonFinite;
        return true;
    }
    if (letter == 'E') {
        out = Scientific(n, s.precision < 0 ? 6 : s.precision, lower ? 'e' : 'E');
        return true;
    }
    const int decimals = s.precision < 0 ? 2 : s.precision;
    Decimal d = Digits(n);
    // Multiplies by 100 without arithmetic, and before rounding, so 0.1234 under "P1" gives "12.3
    // %". Zero is left out because its scale has to stay 0.
    if (letter == 'P' && !d.IsZero()) d.scale += 2;
    RoundTo(d, decimals);
    std::string number = IntegerDigits(d, 1);
    if (letter != 'F') number = Grouped(number);
    if (decimals > 0) number.append(1, '.').append(FractionDigits(d, decimals));
    out.clear();
    if (letter == 'C') {  // "¤1,234.50", negative "(¤1,234.50)"
        out = d.negative ? fmt::format("({}{})", kCurrency, number) : fmt::format("{}{}", kCurrency, number);
        return true;
    }
    // Read after rounding, which clears the sign of a value that became zero: -0.001 under "N2" is
    // "0.00".
    if (d.negative) out += '-';
    out += number;
    if (letter == 'P') out += " %";
    return true;
}

// ---- custom formats -------------------------------------------------------------------------

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view f) {
    // The views point into `f` and must not outlive it. There is at least one, and empty ones are
    // kept: "0.0;;none" gives three, the middle one empty.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        // Inside quotes a backslash is an ordinary character, as it is when ReadLayout looks for
        // the closing quote.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(f.substr(start));
    return sections;
}

// The length of an exponent marker at `i` ("E+00", "e0", "E-000"), 0 when the 'E' is a literal.
std::size_t ExponentLength(std::string_view f, std::size_t i) {
    // The index must lie inside `f`. A letter without at least one zero after it, as in "E5" or
    // "E+", is no marker.
    if (f[i] != 'E' && f[i] != 'e') return 0;
    std::size_t j = i + 1;
    if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
    if (j >= f.size() || f[j] != '0') return 0;
    while (j < f.size() && f[j] == '0') ++j;
    return j - i;
}

// What one section asks for, counted in placeholders. "#,##0.00" gives 6 placeholders, 4 before
// the point, the first '0' after 3 of them, the last '0' at 6, and grouping.
struct Layout {
    int digitCount = 0;         // '0' and '#' placeholders, before and after the point
    int decimalPos = -1;        // placeholders before the point
    int firstZero = -1;         // placeholders before the first '0' (-1: none)
    int lastZero = 0;           // placeholders up to and including the last '0'
    bool scientific = false;
    bool grouping = false;
    int scaleAdjust = 0;        // powers of ten: % +2, per mille +3, scaling commas -3 each
};

// Reads one section's placeholders; false when a quote is left open.
bool ReadLayout(std::string_view f, Layout& layout) {
    layout = Layout{};
    // The placeholder count at which the latest run of commas began. Its meaning is settled later:
    // more digits before the point make it grouping, the point or the end makes it scaling.
    int commaPos = -1;
    int commaCount = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const auto close = f.find(c, i + 1);
            // FormatCustom relies on this refusal, as it looks for the same closing quote again
            // without testing the result.
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (c == '#' || c == '0') {
            if (c == '0' && layout.firstZero < 0) layout.firstZero = layout.digitCount;
            ++layout.digitCount;
            if (c == '0') layout.lastZero = layout.digitCount;
        } else if (c == '.') {
            if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
        } else if (c == ',') {
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
                if (commaPos == layout.digitCount) {
                    ++commaCount;
                    continue;
                }
                // A second run at another place shows that the earlier one stood between digits.
                if (commaPos >= 0) layout.grouping = true;
                commaPos = layout.digitCount;
                commaCount = 1;
            }
        } else if (c == '%') {
            layout.scaleAdjust += 2;
        } else if (f.substr(i, kPerMille.size()) == kPerMille) {
            layout.scaleAdjust += 3;
            i += kPerMille.size() - 1;
        } else if (const std::size_t e = ExponentLength(f, i)) {
            layout.scientific = true;  // a later exponent marker is written as it stands
            i += e - 1;
        }
    }
    // Without a point, the point is taken to follow the last placeholder.
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (commaPos >= 0) {
        // Commas right before the point divide by a thousand each: "0,," turns 1234567 into 1.
        // "#,##0," has both kinds, so it groups and divides once.
        if (commaPos == layout.decimalPos) layout.scaleAdjust -= 3 * commaCount;
        else layout.grouping = true;
    }
    return true;
}

bool FormatCustom(const Number& n, std::string_view format, std::string& out, std::string& problem) {
    if (auto nonFinite = NonFinite(n)) {
        out = *nonFinite;
        return true;
    }
    const std::vector<std::string_view> sections = Sections(format);
    // The section for positive values, negative ones and zero; an absent or empty one falls back
    // to the first.
    auto pick = [&](std::size_t k) { return k < sections.size() && k < 3 && !sections[k].empty() ? k : 0; };
    Decimal d = Digits(n);
    std::size_t section = pick(d.IsZero() ? 2 : d.negative ? 1 : 0);
    Layout layout;
    // Runs at most twice: a repeat happens when the value was rounded to zero, and a zero skips
    // the block that can repeat.
    for (;;) {
        if (!ReadLayout(sections[section], layout)) {
            problem = "a quoted literal is not closed";
            return false;
        }
        if (!d.IsZero()) {
            d.scale += layout.scaleAdjust;
            // A fixed layout keeps the digits down to the last decimal placeholder, a scientific
            // one as many digits as there are placeholders. With "0.00;-0.00;none", 0.004 keeps no
            // digits, becomes zero and moves to "none".
            RoundSignificant(d, layout.scientific ? layout.digitCount
                                                  : d.scale + layout.digitCount - layout.decimalPos);
            if (d.IsZero() && pick(2) != section) {  // rounded to zero: the zero section
                section = pick(2);
                continue;
            }
        }
        break;
    }
    const std::string_view f = sections[section];

    // Positions count digits left of the decimal point: 1 is the units digit, 0 the first
    // decimal, -1 the second. `extra` digits have no placeholder and go before the first one.
    const int firstZero = layout.firstZero >= 0 && layout.firstZero < layout.decimalPos
                              ? layout.decimalPos - layout.firstZero
                              : 0;
    // For "0.00" this is -2, so zeros are written at positions 0 and -1 even after the digits have
    // run out.
    const int lastZero = layout.lastZero > layout.decimalPos ? layout.decimalPos - layout.lastZero : 0;
    int position = layout.scientific ? layout.decimalPos : std::max(d.scale, layout.decimalPos);
    // Above zero, digits that lack a placeholder; below zero, placeholders that lack a digit.
    // 12345 under "0.0" has 4 extra, and 5 under "000" has -2.
    int extra = layout.scientific ? 0 : d.scale - layout.decimalPos;
    std::size_t next = 0;  // the next digit of `d`
    bool pointWritten = false;
    bool scientific = layout.scientific;

    // Writes one digit and moves one position to the right. The comma follows the digit, so at
    // position 7 a million's digit gets one after it.
    auto digit = [&](char c) {
        out += c;
        if (layout.grouping && position > 1 && (position - 1) % 3 == 0) out += ',';
        --position;
    };

    out.clear();
    // A separate negative section supplies its own sign or brackets, so the minus is added just
    // when the first section is used.
    if (d.negative && section == 0) out += '-';
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (extra > 0 && (c == '#' || c == '0' || c == '.')) {
            // The extra digits go out at the first placeholder or point, after any literal text
            // before it. The point counts as well, so ".00" still shows 12.5 as "12.50".
            for (; extra > 0; --extra) digit(next < d.digits.size() ? d.digits[next++] : '0');
        }
        if (c == '#' || c == '0') {
            if (extra < 0) {
                ++extra;
                // A place without a digit is filled from the first '0' onward and left empty
                // before it: 5 gives "005" under "000" but "5" under "##0". Zero under "#" writes
                // nothing at all.
                if (position <= firstZero) digit('0');
                else --position;
            } else if (next < d.digits.size()) {
                digit(d.digits[next++]);
            } else if (position > lastZero) {
                // The stored digits have no trailing zeros, so the last zeros of 1200 come from
                // here, as do those that a '0' after the point demands.
                digit('0');
            } else {
                --position;
            }
        } else if (c == '.') {
            // Only the first point, and only when decimals follow.
            if (position == 0 && !pointWritten &&
                (lastZero < 0 || (layout.decimalPos < layout.digitCount && next < d.digits.size()))) {
                out += '.';
                pointWritten = true;
            }
        } else if (c == ',') {
            // a group separator or a scaling comma: a marker only
        } else if (c == '\\') {
            if (i + 1 < f.size()) out += f[++i];
        } else if (c == '\'' || c == '"') {
            const auto close = f.find(c, i + 1);
            // ReadLayout accepted this section, so the closing quote exists.
            out += f.substr(i + 1, close - i - 1);
            i = close;
        } else if (const std::size_t e = ExponentLength(f, i)) {
            if (scientific) {
                const bool plusSign = f[i + 1] == '+';
                // The marker's length without its letter and, if present, its sign: both "E+00"
                // and "E00" ask for two digits.
                const int zeros = static_cast<int>(e) - (f[i + 1] == '0' ? 1 : 2);
                // The exponent allows for the digits placed before the point. 12345 under
                // "0.00E+00" has scale 5 and one such placeholder, which gives "1.23E+04".
                AppendExponent(out, d.IsZero() ? 0 : d.scale - layout.decimalPos, c, std::min(zeros, 10), plusSign);
                scientific = false;
            } else {
                out += f.substr(i, e);
            }
            i += e - 1;
        } else {
            // Percent and per mille signs are copied here like other literals; their effect on the
            // value is already in the scale.
            out += c;
        }
    }
    return true;
}

// ---- composite parsing ----------------------------------------------------------------------

bool FormatValue(const FormatArg& arg, std::string_view format, std::string& out, std::string& problem) {
    // Strings must leave here, because AsNumber gives nullopt for them and its result is
    // dereferenced below without a test.
    if (const auto* text = std::get_if<std::string>(&arg.Get())) {
        out = *text;  // strings ignore numeric formats
        return true;
    }
    const Number n = *AsNumber(arg);
    if (format.empty()) {
        out = General(n, -1);
        return true;
    }
    if (auto standard = ParseStandard(format)) return FormatStandard(n, *standard, out, problem);
    return FormatCustom(n, format, out, problem);
}

// Counts the bytes that do not continue a UTF-8 sequence, so a two-byte letter takes up one column
// of the width.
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
    // Reads at most seven digits, so the number cannot overflow an int. It fails when there is no
    // digit or when an eighth one follows.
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
        if (!readNumber(i, index)) return Malformed(format, fmt::format("item at {} has no argument index", itemStart));
        skipSpaces(i);
        int width = 0;
        if (i < n && format[i] == ',') {
            ++i;
            skipSpaces(i);
            const bool left = i < n && format[i] == '-';
            if (left) ++i;
            if (!readNumber(i, width))
                return Malformed(format, fmt::format("item at {} has a bad alignment", itemStart));
            if (left) width = -width;
            skipSpaces(i);
        }
        std::string numberFormat;  // "{{" and "}}" in it stand for one brace
        if (i < n && format[i] == ':') {
            for (++i; i < n; ++i) {
                const char f = format[i];
                if (f == '{' || f == '}') {
                    // Doubled braces are taken in pairs from the left, so "{0:N2}}}" has the
                    // number format "N2}" and the last brace closes the item.
                    if (i + 1 < n && format[i + 1] == f) ++i;
                    else if (f == '{') return Malformed(format, fmt::format("'{{' at {} inside an item", i));
                    else break;
                }
                numberFormat += f;
            }
        }
        if (i >= n || format[i] != '}') return Malformed(format, fmt::format("item at {} is not closed", itemStart));
        ++i;
        // Checked once the item is known to be complete, so a syntax problem in it is reported
        // ahead of a missing argument. The index has no sign and cannot be negative.
        if (static_cast<std::size_t>(index) >= args.size())
            return Malformed(format, fmt::format("argument {} is missing ({} given)", index, args.size()));

        problem.clear();
        // One failed item gives up the whole result, including the text already built, and the
        // format string is returned instead.
        if (!FormatValue(args[static_cast<std::size_t>(index)], numberFormat, value, problem))
            return Malformed(format, problem);
        const std::size_t length = CodePoints(value);
        // A value longer than the width is not cut. Under "{0,6:F1}" 2.5 has three characters and
        // gets three spaces before it; a width of -6 puts them after it.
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

// Takes the bare number format, without braces, index or width; if it cannot apply, that format
// itself is returned.
std::string FormatNumber(const FormatArg& value, std::string_view numberFormat) {
    std::string out;
    std::string problem;
    if (!FormatValue(value, numberFormat, out, problem)) return Malformed(numberFormat, problem);
    return out;
}

}  // namespace engine
