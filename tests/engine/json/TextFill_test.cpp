// Filling records straight from text agrees with filling them from the document of the same
// text, and gives up wherever the document way would log or keeps something the text way cannot.
#include "engine/json/TextFill.h"

#include "engine/json/MathFields.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zxtextfill {

enum class HullKind : std::int32_t { Light = 1, Heavy = 2 };

struct Part {
    int level = 1;
    float boost = 0.5f;
};
ZX_RECORD_FIELDS(Part, level, boost)

struct Hull {
    int level = 3;
    std::uint8_t small = 9;
    std::int64_t ticks = 42;
    HullKind kind = HullKind::Heavy;
    bool on = true;
    double rating = 1.25;
    float scale = 2.0f;
    std::string name = "Falcon";
    std::vector<int> skills{1, 2};
    std::vector<bool> flags{true};
    std::array<int, 3> slots{7, 8, 9};
    std::map<int, Part> parts{{1, {}}};
    std::unordered_map<std::string, int> counters{{"start", 1}};
    std::optional<std::string> nickname = "Ace";
    std::optional<Part> spare;
    Part core;
    std::vector<Part> drones{Part{}};
    engine::Vec2 at{1.0f, 1.0f};
    engine::Color tint;
    nlohmann::json extra;
    nlohmann::ordered_json notes;
};
ZX_RECORD_FIELDS(Hull, level, small, ticks, kind, on, rating, scale, name, skills, flags, slots, parts, counters,
                 nickname, spare, core, drones, at, tint, extra, notes)

// Two fields under one key, as a hand-written list may declare them.
struct Twice {
    int a = 0;
    int b = 0;
};
template <class Self, class V>
    requires std::is_same_v<std::remove_const_t<Self>, Twice>
void ZxVisitFields(Self& self, V& visit) {
    visit("n", self.a);
    visit("n", self.b);
}

}  // namespace zxtextfill

namespace {

using zxtextfill::Hull;

std::vector<std::string> CounterOrder(const Hull& h) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : h.counters) keys.push_back(key + "=" + std::to_string(value));
    return keys;
}

TEST(TextFill, TakesCleanTextAndFillsAsTheDocumentDoes) {
    const char* const cases[] = {
        "{}",
        R"({"level": 17, "small": 255, "ticks": -9223372036854775808, "kind": 1, "on": false, "rating": -0.1,
            "scale": 1e-7, "name": "Night", "skills": [9, 8, 7], "flags": [false, true, false], "slots": [1, 2, 3],
            "parts": {"-3": {"level": 4}, "12": {"boost": 3.75}}, "counters": {"kills": 100, "deaths": 2},
            "nickname": "Owl", "spare": {"level": 6}, "core": {"level": 8, "boost": 0.1},
            "drones": [{"level": 1}, {}, {"boost": 0.7}], "extra": {"z": [1, {"b": null}], "a": "x"},
            "notes": {"z": 1, "a": 2.5}})",
        // Unknown keys with nested values of every kind are stepped over.
        R"({"mystery": {"a": [1, {"b": null}], "c": "x", "d": true, "e": -2.5e3}, "level": 5, "more": []})",
        // A whole number written as a float reads into an integer; big unsigned ticks.
        R"({"level": 4.0, "ticks": 9223372036854775807, "rating": 3})",
        R"({"level": -2147483648, "small": 0, "ticks": 1e3, "scale": 7, "rating": -5, "on": true})",
        R"({"level": 2147483647, "small": 2.55e2, "ticks": -0.0, "scale": -3.4e38, "rating": 1e308})",
        // Null clears an optional with a default; a record in an optional starts from the default.
        R"({"nickname": null, "spare": {"boost": 2}})",
        // Escapes, UTF-8, and a key spelled with an escape that names no field.
        "{\"name\": \"a\\\"b\\\\n\\t\\/\xC3\xA9\", \"le\\/vel\": 1}",
        // The short forms of vectors and colours.
        R"({"at": [3, 4], "tint": "#ff000080"})",
        R"({"at": {"y": 5}, "tint": {"g": 0.5}})",
        // Integer keys in text order unlike their sorted order; an unordered map gets its items in
        // the document's order, a repeated key's last value alone.
        R"({"parts": {"10": {"level": 2}, "2": {"level": 3}}, "counters": {"b": 1, "a": 2, "c": 3, "a": 5}})",
        // Empty containers replace the defaults.
        R"({"skills": [], "flags": [], "drones": [], "parts": {}, "counters": {}, "extra": [], "notes": {}})",
        " \n\t{ \"level\" : 1 , \"skills\" : [ 1 , 2 ] , \"core\" : { } }\r\n ",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Hull direct;
        ASSERT_TRUE(engine::TryFillFromJsonText(direct, text));
        engine::LogCapture log;
        Hull document;
        int mismatches = 0;
        ASSERT_TRUE(engine::FillFromJsonText(document, text, "hull.json", &mismatches));
        ASSERT_EQ(mismatches, 0);
        ASSERT_TRUE(log.Lines().empty());
        EXPECT_EQ(engine::ToJsonText(direct), engine::ToJsonText(document));
        EXPECT_EQ(CounterOrder(direct), CounterOrder(document));
        EXPECT_EQ(direct.notes.dump(), document.notes.dump());  // the ordered raw value's key order
    }
}

TEST(TextFill, GivesUpAtWhatTheDocumentWayWouldLogOrReadOtherwise) {
    const std::string deep = "{\"mystery\": " + std::string(300, '[') + std::string(300, ']') + ", \"level\": 1}";
    const std::string cases[] = {
        // Faults of the text itself.
        R"({"level": 1,})",
        R"({"level": tru})",
        "",
        R"({"level": 1} x)",
        R"({"mystery": [1, 2,], "level": 1})",
        R"({"mystery": {"a" 1}})",
        "\xEF\xBB\xBF{}",
        deep,
        R"({"name": "\u0041"})",
        R"({"ticks": 123456789012345678901})",
        "[]",
        // Fields of the wrong kind or out of range, at any depth.
        R"({"level": "5"})",
        R"({"name": 5})",
        R"({"skills": [1, "x"]})",
        R"({"core": []})",
        R"({"drones": [{"level": "x"}]})",
        R"({"spare": {"boost": "x"}})",
        R"({"parts": {"x": {}}})",
        R"({"small": 300})",
        R"({"small": -1})",
        R"({"level": 2147483648})",
        R"({"level": -2147483649})",
        R"({"ticks": 9223372036854775808})",
        R"({"ticks": 1e19})",
        R"({"scale": 3.5e38})",
        R"({"on": 1})",
        R"({"level": true})",
        R"({"rating": "1"})",
        R"({"level": null})",
        R"({"scale": 1e300})",
        R"({"level": 1.5})",
        R"({"slots": [1, 2]})",
        R"({"slots": [1, 2, 3, 4]})",
        R"({"tint": "red"})",
        R"({"at": [1]})",
        R"({"nickname": nul})",
        // A field given twice: the document keeps the last value alone.
        R"({"level": 1, "level": 2})",
        R"({"core": {"level": 2}, "core": {"boost": 1}})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        Hull direct;
        EXPECT_FALSE(engine::TryFillFromJsonText(direct, text));
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }
}

TEST(TextFill, AKeyDeclaredForTwoFieldsFillsBoth) {
    zxtextfill::Twice twice;
    ASSERT_TRUE(engine::TryFillFromJsonText(twice, R"({"n": 7, "other": 1})"));
    EXPECT_EQ(twice.a, 7);
    EXPECT_EQ(twice.b, 7);
}

TEST(TextFill, TheCursorStopsRightAfterTheValueItFilled) {
    const std::string text = R"([{"level": 5, "skills": [4]}, {"level": 6}])";
    engine::JsonCursor in(text);
    ASSERT_TRUE(in.Begin());
    ASSERT_TRUE(in.Open('['));
    Hull first, second;
    bool more = false;
    ASSERT_TRUE(engine::TryFillFromJson(first, in));
    ASSERT_TRUE(in.Next(']', more));
    ASSERT_TRUE(more);
    ASSERT_TRUE(engine::TryFillFromJson(second, in));
    ASSERT_TRUE(in.Next(']', more));
    EXPECT_FALSE(more);
    EXPECT_TRUE(in.Finish());
    EXPECT_EQ(first.level, 5);
    EXPECT_EQ(first.skills, std::vector<int>{4});
    EXPECT_EQ(second.level, 6);
    EXPECT_EQ(second.skills, (std::vector<int>{1, 2}));
}

TEST(TextFill, AQuietDocumentFillSaysWhetherItWouldHaveLogged) {
    engine::LogCapture log;
    Hull clean;
    EXPECT_TRUE(engine::TryFillFromJson(clean, nlohmann::json::parse(R"({"level": 8, "core": {"level": 2}})")));
    EXPECT_EQ(clean.level, 8);
    EXPECT_EQ(clean.core.level, 2);
    Hull broken;
    EXPECT_FALSE(engine::TryFillFromJson(broken, nlohmann::json::parse(R"({"core": {"level": "x"}})")));
    EXPECT_FALSE(engine::TryFillFromJson(broken, nlohmann::json::parse("[1]")));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
