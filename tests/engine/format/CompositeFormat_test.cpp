/*
 * Checks the composite text formatter with tables that pair a format string and its arguments with
 * the text that must come out. Well-formed strings must give that text and log nothing. Malformed
 * ones must come back unchanged, with one log line that quotes them, so a bad text still shows
 * something on screen. The last test goes through the shorter entry points, which must give the
 * same results as the full call.
 */
#include "engine/log/CompositeFormat.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::FormatArg;

// In the malformed table expected stays null, because there the result is compared with the format
// itself.
struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

// Some rows look alike but pin separate rules. 1.005 is stored as a double slightly below that
// value, yet 0.00 must give 1.01, so rounding goes by the decimal digits and not the binary value.
// -0.04 rounds to 0.0 and loses its sign. A comma right after the last whole digit divides by a
// thousand, so 1234567 becomes 1,235 before the K, while commas after the decimals in 0.0,, change
// nothing. An empty negative section falls back to the first one, so -5 stays -5.
TEST(CompositeFormat, FormatsAsTheTextsExpect) {
    // A double cannot hold this value exactly, so an integer sent through double on its way to
    // text would show wrong last digits.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        // items, order, repetition, braces
        {"WAVE {0}/{1}", {3, 10}, "WAVE 3/10"},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"{{{0}}} {{}}", {7}, "{7} {}"},
        {"no items", {}, "no items"},
        {"{0 } {1,3 :00}", {1, 2}, "1  02"},
        // alignment
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,6:0.0}]", {3.14159}, "[   3.1]"},
        {"[{0,-6:D3}]", {7}, "[007   ]"},
        {"[{0,4}]", {"ёж"}, "[  ёж]"},
        {"[{0,2}]", {12345}, "[12345]"},
        // zero padding
        {"{0:00}", {5}, "05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0:00.00}", {3.14159}, "03.14"},
        // groups
        {"{0:#,0}", {1234567}, "1,234,567"},
        {"{0:#,0}", {0}, "0"},
        {"{0:#,0}", {-1234}, "-1,234"},
        {"{0:#,0}", {999}, "999"},
        {"{0:#,##0}", {1234567.891}, "1,234,568"},
        {"{0:#,0}", {1234.5f}, "1,235"},
        {"{0:#,0}", {big}, "9,223,372,036,854,775,807"},
        {"{0:#,0.0}", {12345.67}, "12,345.7"},
        // decimals, rounding half away from zero
        {"{0:0.0}", {2.25}, "2.3"},
        {"{0:0.0}", {-2.25}, "-2.3"},
        {"{0:0.0}", {0.05}, "0.1"},
        {"{0:0.0}", {0.04}, "0.0"},
        {"{0:0.0}", {-0.04}, "0.0"},
        {"{0:0.00}", {1.005}, "1.01"},
        {"{0:0.00}", {2.5f}, "2.50"},
        {"{0:0.00}", {7}, "7.00"},
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:0}", {0.49999}, "0"},
        {"{0:0}", {0.96}, "1"},
        {"{0:0}", {1e20}, "100000000000000000000"},
        {"{0:.00}", {1.5}, "1.50"},
        {"{0:.00}", {0.5}, ".50"},
        // optional decimals
        {"{0:0.#}", {3.0}, "3"},
        {"{0:0.#}", {3.25}, "3.3"},
        {"{0:0.#}", {3.04}, "3"},
        {"{0:0.##}", {2.5}, "2.5"},
        {"{0:0.##}", {1.999}, "2"},
        {"{0:0.##}", {0.125}, "0.13"},
        {"{0:0.0#}", {1}, "1.0"},
        {"{0:#}", {0}, ""},
        // scaling, percent, literals, sections
        {"{0:#,0,}K", {1234567}, "1,235K"},
        {"{0:0,,.0}M", {2500000}, "2.5M"},
        {"{0:0.0,,}", {2500000}, "2500000.0"},
        {"{0:0%}", {0.256}, "26%"},
        {"{0:0' pts'}", {5}, "5 pts"},
        {"{0:0\\%}", {5}, "5%"},
        {"{0:(###) ###-####}", {1234567890LL}, "(123) 456-7890"},
        {"{0:0;(0);zero}", {-5}, "(5)"},
        {"{0:0;(0);zero}", {0}, "zero"},
        {"{0:0;(0);zero}", {5}, "5"},
        {"{0:0;;zero}", {-5}, "-5"},
        // standard formats
        {"{0:N0}", {1234.5}, "1,235"},
        {"{0:N0}", {2.5}, "3"},
        {"{0:N1}", {1234.56}, "1,234.6"},
        {"{0:N}", {1234.5}, "1,234.50"},
        {"{0:n0}", {-1234567}, "-1,234,567"},
        {"{0:D2}", {5}, "05"},
        {"{0:D}", {-12}, "-12"},
        {"{0:D4}", {-12}, "-0012"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:F0}", {-0.5f}, "-1"},
        {"{0:F2}", {1234.5}, "1234.50"},
        {"{0:P0}", {0.256}, "26%"},
        {"{0:P1}", {0.5}, "50.0%"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:G}", {0.1}, "0.1"},
        // general form
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1.0}, "1"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {1.5e-7}, "1.5E-07"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {true}, "True"},
        {"{0:0.0}", {std::nan("")}, "NaN"},
        {"{0:N0}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
        // strings ignore numeric formats
        {"{0:00} {1:#,0}", {"ab", std::string("cd")}, "ab cd"},
    };
    // One capture spans the whole table, so a log line from any row fails the check after the
    // loop.
    engine::LogCapture capture;
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FormatComposite(c.format, c.args), c.expected)
            << "format \"" << c.format << "\"";
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

TEST(CompositeFormat, MalformedStringsAreShownAsWrittenWithOneError) {
    // Not all rows are broken syntax: {1} is well formed but has only one argument to pick from,
    // and D2 is refused because 2.5 is not an integer.
    const Case cases[] = {
        {"open {", {1}, nullptr},      {"close } here", {1}, nullptr}, {"{0", {1}, nullptr},
        {"{a}", {1}, nullptr},         {"{1}", {1}, nullptr},          {"{0,}", {1}, nullptr},
        {"{0,x}", {1}, nullptr},       {"{0:Z2}", {1}, nullptr},       {"{0:D2}", {2.5}, nullptr},
        {"{0:0'abc}", {1}, nullptr},   {"{-1}", {1}, nullptr},         {"{0,99999999}", {1}, nullptr},
        {"{0:0{1}}", {1, 2}, nullptr}, {"{}", {1}, nullptr},           {"{99999999999}", {1}, nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the count of one from including the lines of earlier
        // rows.
        engine::LogCapture capture;
        EXPECT_EQ(engine::FormatComposite(c.format, c.args), c.format);
        EXPECT_EQ(capture.Lines().size(), 1u) << c.format;
        EXPECT_TRUE(capture.Contains(c.format)) << c.format;
    }
}

TEST(CompositeFormat, ComposeAndFormatNumberConvenience) {
    EXPECT_EQ(engine::Compose("WAVE {0}/{1}", 3, 10), "WAVE 3/10");
    // The shift starts from a 64-bit one, since shifting a 32-bit int by 40 is undefined.
    EXPECT_EQ(engine::Compose("{0} {1:0.0} {2:#,0} {3}", std::string("Lv"), 2.25f, std::int64_t{1} << 40, "!"),
              "Lv 2.3 1,099,511,627,776 !");
    // Without arguments the string is still parsed, so doubled braces collapse to single ones.
    EXPECT_EQ(engine::Compose("{{plain}}"), "{plain}");
    EXPECT_EQ(engine::FormatComposite("WAVE {0}/{1}", {engine::Arg(3), engine::Arg(10)}), "WAVE 3/10");
    EXPECT_EQ(engine::FormatNumber(1234567, "#,0"), "1,234,567");
    EXPECT_EQ(engine::FormatNumber(0.5, "P0"), "50%");
}

}  // namespace
