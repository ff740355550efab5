#include "engine/json/ParsedJson.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ParsedJson, ReportsWhereAndBytePositionOfTheFault) {
    struct Case {
        const char* text;
        std::size_t byte;
    };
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

}  // namespace
