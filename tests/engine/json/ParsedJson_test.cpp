#include "engine/json/ParsedJson.h"

#include <gtest/gtest.h>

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
        EXPECT_NE(parsed.Error().find("byte " + std::to_string(c.byte)), std::string::npos) << parsed.Error();
        EXPECT_EQ(parsed.Error().find("json.exception"), std::string::npos) << parsed.Error();
    }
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
