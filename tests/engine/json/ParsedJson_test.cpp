/*
 * Holds the quick JSON reader to nlohmann's general parser: the same text goes through both and
 * must give the same document or the same fault byte. GeneralParse supplies the reference result,
 * and SameDocument walks two documents side by side and names the path of the first difference,
 * such as $.b.x[1]. Other tests pin down fault positions, the guard against deep nesting and the
 * order of keys, and the last one compares both readers on the item table from the source tree.
 */
#include "engine/json/ParsedJson.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The same values with the same kinds (an unsigned 1 and a signed 1 compare equal otherwise).
template <class J>
::testing::AssertionResult SameDocument(const J& a, const J& b, const std::string& at = "$") {
    // Checked first, so the branches below need to ask only a for its kind.
    if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": kind " << static_cast<int>(a.type()) << " vs " << static_cast<int>(b.type());
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " vs " << b.size() << " keys";
        // The sizes are equal by now, so ib cannot run past its end. Both sides step together, so
        // for ordered documents this compares the order of the keys as well.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": key " << ia.key() << " vs " << ib.key();
            if (auto r = SameDocument(ia.value(), ib.value(), at + "." + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " vs " << b.size() << " items";
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = SameDocument(a[i], b[i], fmt::format("{}[{}]", at, i)); !r) return r;
        return ::testing::AssertionSuccess();
    }
    // -0.0 and 0.0 compare equal, so a lost minus sign would pass the comparison below.
    if (a.is_number_float() && std::signbit(a.template get<double>()) != std::signbit(b.template get<double>()))
        return ::testing::AssertionFailure() << at << ": the signs differ";
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// What the general parser makes of the text: the document, or the byte of its fault.
template <class J>
std::optional<J> GeneralParse(const std::string& text, std::size_t& faultByte) {
    try {
        return J::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from exception, so it has to be caught first. A number too large,
        // such as 1e400, throws out_of_range, which carries no byte, and faultByte then stays as
        // the caller set it.
        faultByte = e.byte;
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

TEST(ParsedJson, ReportsWhereAndBytePositionOfTheFault) {
    struct Case {
        const char* text;
        std::size_t byte;
    };
    // Bytes count from 1. In the first text the closing brace after the comma is the ninth
    // character, and empty text has its fault at byte 1.
    const Case cases[] = {
        {R"({"a": 1,})", 9},
        {R"({"a": tru})", 10},
        {"", 1},
        {"[1, 2] 3", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = engine::ParseJson(c.text, "Data/ItemsData.json");
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.ErrorByte(), c.byte);
        EXPECT_NE(parsed.Error().find("Data/ItemsData.json"), std::string::npos) << parsed.Error();
        EXPECT_NE(parsed.Error().find(fmt::format("byte {}", c.byte)), std::string::npos) << parsed.Error();
        // The message must be worded without the prefix that nlohmann puts on its exception texts.
        EXPECT_EQ(parsed.Error().find("json.exception"), std::string::npos) << parsed.Error();
    }
}

// Brackets inside strings never count, however the quotes around them are escaped; the first
// bracket past the limit is named by its 1-based byte.
TEST(ParsedJson, DepthGuardCountsOnlyBracketsOutsideStrings) {
    struct Case {
        std::string text;
        std::optional<std::size_t> at;
    };
    // With a limit of 3, the fourth bracket open at once is the one reported, and braces count
    // along with square brackets. In "]]]][[[[" that is byte 8: surplus closing brackets do not
    // take the depth below zero, or the four that follow would go unnoticed. An even run of
    // backslashes before a quote leaves the quote to end the string, so the brackets after it
    // count again.
    const Case cases[] = {
        {"[[[1]]]", std::nullopt},
        {"[[[[1]]]]", 4},
        {R"({"a": {"b": [[2]]}})", 14},
        {R"(["[[[[", 1])", std::nullopt},
        {R"(["\"[[[[", 1])", std::nullopt},
        {R"(["\\", [[[1]]]])", 10},
        {R"(["\\\"[[[[", [1]])", std::nullopt},
        {R"(["[[[[)", std::nullopt},  // a string running to the end
        {"]]]][[[[", 8},
        {R"("\\\\"[[[[)", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::JsonTooDeepAt(c.text, 3), c.at);
    }
    // These brackets are never closed: the guard only counts, and does not need valid JSON. A
    // depth equal to the limit passes, and one more is named at its own byte.
    EXPECT_EQ(engine::JsonTooDeepAt(std::string(engine::kMaxJsonDepth, '[')), std::nullopt);
    EXPECT_EQ(engine::JsonTooDeepAt(std::string(engine::kMaxJsonDepth + 1, '[')), engine::kMaxJsonDepth + 1);
}

TEST(ParsedJson, GoodTextParsesAndOrderedParseKeepsKeyOrder) {
    const auto parsed = engine::ParseJson(R"({"b": 1, "a": [true]})", "k");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed.Error().empty());
    EXPECT_EQ((*parsed)["a"][0], true);
    const auto ordered = engine::ParseOrderedJson(R"({"b": 1, "a": 2})", "k");
    ASSERT_TRUE(ordered);
    EXPECT_EQ(ordered->dump(), R"({"b":1,"a":2})");
}

// The quick reader and the general parser agree on every text: the same document (number kinds,
// a repeated key keeping its last value, escapes, UTF-8) or the same fault at the same byte.
TEST(ParsedJson, TheQuickReaderBuildsWhatTheGeneralParserBuilds) {
    // The long integers sit on the edges where the number kind changes: 18446744073709551615 is
    // the largest unsigned value, and one more has to become a float, as does one below
    // -9223372036854775808.
    const std::string cases[] = {
        R"({"b": {"x": [1, 2.5, "s", true, false, null, {}, []]}, "a": -3})",
        " \t\r\n[ 1 ,\n2 ] \n",
        R"({"a": 1, "b": 2, "a": 3})",
        "[0, -0, 7, -7, 9223372036854775807, -9223372036854775808, -9223372036854775809]",
        "[18446744073709551615, 18446744073709551616, 12345678901234567890123]",
        "[0.1, -0.0, 1e5, 1E-5, -2.5e+3, 1.7976931348623157e308, 5e-324, 1e-400, 123.456e-7]",
        R"(["\"\\\/\b\f\n\r\t", "\u00e9", "\ud83d\ude00", "caf\u00E9 ok"])",
        "[\"caf\xc3\xa9\", \"\xf0\x9f\x98\x80\", \"\xe2\x82\xac\", \"\xed\x9f\xbf\", \"\xf4\x8f\xbf\xbf\"]",
        "\xef\xbb\xbf{\"bom\": 1}",
        "\"just a string\"", "42", "-1.5", "true", "null",
        // faults
        "", " ", "{", "[1,]", R"({"a": 1,})", R"({"a" 1})", R"({a: 1})", "[01]", "[1.]", "[-]", "[1e]", "[.5]",
        "[+1]", "[1] 2", "[tru]", "[nul]", "[\"open]", "[\"tab\there\"]", "[\"\\x\"]", "[\"\\u12\"]",
        "[\"\\ud800\"]", "[1e400]", "[\"\xc0\x80\"]", "[\"\xed\xa0\x80\"]", "[\"\xf4\x90\x80\x80\"]",
        "[\"\xe2\x82\"]", "[\"\x80\"]", "\xef\xbb{}", "{\"a\": [1, 2}", "[1 2]", "{\"a\": 1 \"b\": 2}",
        std::string(engine::kMaxJsonDepth, '[') + std::string(engine::kMaxJsonDepth, ']'),
        std::string(engine::kMaxJsonDepth + 1, '[') + std::string(engine::kMaxJsonDepth + 1, ']'),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        std::size_t faultByte = 0;
        const auto general = GeneralParse<nlohmann::json>(text, faultByte);
        const auto quick = engine::ParseJson(text, "t.json");
        const bool tooDeep = engine::JsonTooDeepAt(text).has_value();
        // The general parser takes nesting of any depth, so a text past kMaxJsonDepth is good for
        // it and still has to fail here.
        ASSERT_EQ(quick.Ok(), general.has_value() && !tooDeep) << quick.Error();
        if (quick) {
            EXPECT_TRUE(SameDocument(*quick, *general));
            std::size_t orderedFault = 0;
            const auto ordered = engine::ParseOrderedJson(text, "t.json");
            ASSERT_TRUE(ordered);
            // The ordered reference can be read without a check, because the same text has already
            // parsed as a plain document.
            EXPECT_TRUE(SameDocument(*ordered, *GeneralParse<nlohmann::ordered_json>(text, orderedFault)));
        } else if (!tooDeep) {
            // Left out for texts that are too deep, since the general parser found no fault in
            // them to compare with.
            EXPECT_EQ(quick.ErrorByte(), faultByte) << quick.Error();
        }
    }
}

// The biggest table the game reads, as the start-up reads it.
TEST(ParsedJson, TheItemTableReadsAsTheGeneralParserReadsIt) {
    // The path starts at the source tree, so the test does not depend on the working folder.
    // Binary mode keeps line ends as they are on disk, and with them the byte positions.
    std::ifstream file(std::string(ZENTRIX_SOURCE_DIR) + "/assets/Data/ItemsData.json", std::ios::binary);
    ASSERT_TRUE(file);
    std::ostringstream text;
    text << file.rdbuf();
    const auto quick = engine::ParseJson(text.str(), "Data/ItemsData.json");
    ASSERT_TRUE(quick) << quick.Error();
    EXPECT_TRUE(SameDocument(*quick, nlohmann::json::parse(text.str())));
}

}  // namespace
