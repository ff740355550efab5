/*
 * Checks that structs turn into JSON and back through a list of their fields, made by
 * ZX_RECORD_FIELDS or written by hand as ZxVisitFields. ToJson and ToJsonText write a record, and
 * the FillFromJson functions read into one that already exists, so its member defaults are what
 * remains where a key is missing or a value does not fit. The tests compare whole records for that
 * reason, and use a LogCapture to tell silent handling from a reported mismatch.
 */
#include "engine/json/JsonRecord.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zxtest {

// The values have gaps and fit in one byte, so a stored number differs from the enumerator's
// position, and 300 can serve as a number out of range.
enum class ShipKind : std::uint8_t { Fighter = 1, Bomber = 2, Carrier = 7 };

struct PartSave {
    int level = 1;
    float boost = 0.5f;
    // Compares all members, so a member left out of the field list fails the round trip as soon as
    // FullShip gives it a value other than its default.
    bool operator==(const PartSave&) const = default;
};
ZX_RECORD_FIELDS(PartSave, level, boost)

struct ShipSave {
    // The number defaults here are not zero, so a field that kept its default can be told from one
    // that was reset.
    int level = 3;
    std::int64_t unlockedAt = 42;
    ShipKind kind = ShipKind::Bomber;
    bool equipped = true;
    double rating = 1.25;
    std::string name = "Falcon";
    std::vector<int> skills{1, 2};
    std::map<int, PartSave> parts;
    std::unordered_map<std::string, int> counters;
    std::optional<std::string> nickname = "Ace";
    PartSave core;
    std::vector<PartSave> drones;
    bool operator==(const ShipSave&) const = default;
};
// The keys are written in the order of this list, so moving a name here changes the saved text.
ZX_RECORD_FIELDS(ShipSave, level, unlockedAt, kind, equipped, rating, name, skills, parts, counters, nickname,
                 core, drones)

// A record whose key differs from its member name, written by hand.
struct RenamedSave {
    int coins = 5;
    nlohmann::json extra;
};
// Self is deduced as const for writing and as non-const for filling, so one function serves both
// ways. The constraint strips the const before comparing, and keeps this overload from matching
// other records.
template <class Self, class V>
    requires std::is_same_v<std::remove_const_t<Self>, RenamedSave>
void ZxVisitFields(Self& self, V& visit) {
    visit("Coins", self.coins);
    visit("extra", self.extra);
}

}  // namespace zxtest

namespace {

using zxtest::PartSave;
using zxtest::ShipKind;
using zxtest::ShipSave;

// The values are ones that are easy to damage on the way: ticks too large for a double to hold
// exactly, quotes inside a name, a negative map key, an empty optional whose default has a value,
// and floats with no exact binary form.
ShipSave FullShip() {
    ShipSave s;
    s.level = 17;
    s.unlockedAt = 638'400'000'123'456'789;
    s.kind = ShipKind::Carrier;
    s.equipped = false;
    s.rating = -0.1;
    s.name = "Night \"Owl\"";
    s.skills = {9, 8, 7};
    s.parts = {{-3, {4, 0.1f}}, {12, {2, 3.75f}}};
    s.counters = {{"kills", 100}, {"deaths", 2}};
    s.nickname = std::nullopt;
    s.core = {8, 1e-7f};
    s.drones = {{1, 0.3f}, {2, 0.7f}};
    return s;
}

TEST(JsonRecord, RoundTripRestoresEveryFieldKind) {
    engine::LogCapture capture;
    const ShipSave original = FullShip();
    const std::string text = engine::ToJsonText(original, 2);
    ShipSave back;  // defaults differ from every value above
    ASSERT_TRUE(engine::FillFromJsonText(back, text, "ship.json"));
    EXPECT_EQ(back, original) << text;
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(JsonRecord, WritesFieldsInDeclaredOrderWithEnumsAsIntegers) {
    const auto j = engine::ToJson(FullShip());
    // A plain nlohmann::json object would list its keys sorted, with "core" first, so this also
    // shows that the result keeps the order of insertion.
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected{"level", "unlockedAt", "kind",     "equipped", "rating", "name",
                                            "skills", "parts",     "counters", "nickname", "core",   "drones"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(j["kind"], 7);
    EXPECT_TRUE(j["nickname"].is_null());
    EXPECT_TRUE(j["parts"].contains("-3"));
    // Unordered maps are written sorted, so the same save always gives the same text.
    EXPECT_EQ(j["counters"].dump(), R"({"deaths":2,"kills":100})");
    // Floats go through their shortest form.
    EXPECT_EQ(j["parts"]["-3"]["boost"].dump(), "0.1");
}

TEST(JsonRecord, TickCountsAndIntegerLimitsRoundTripExactly) {
    struct Case {
        std::int64_t ticks;
    };
    // The last value is 2^53 + 1, the first whole number a double cannot hold: passed through one
    // it would come back as 9007199254740992.
    for (std::int64_t ticks : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
                               std::int64_t{638'999'999'999'999'999}, std::int64_t{9'007'199'254'740'993}}) {
        ShipSave s;
        s.unlockedAt = ticks;
        const std::string text = engine::ToJsonText(s);
        // Looks for the digits in the text itself, so that an error in writing cannot be hidden by
        // a matching one in reading.
        EXPECT_NE(text.find(std::to_string(ticks)), std::string::npos) << text;
        ShipSave back;
        ASSERT_TRUE(engine::FillFromJsonText(back, text, "t"));
        EXPECT_EQ(back.unlockedAt, ticks);
    }
}

TEST(JsonRecord, MissingKeysKeepConstructorValuesAndUnknownKeysAreIgnored) {
    engine::LogCapture capture;
    ShipSave s;
    ASSERT_TRUE(engine::FillFromJsonText(s, R"({"level": 9, "mystery": [1, 2], "core": {"boost": 2}})", "s"));
    ShipSave expected;
    expected.level = 9;
    expected.core.boost = 2.0f;  // core.level keeps its constructor value
    EXPECT_EQ(s, expected);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(JsonRecord, NullClearsAnOptionalThatHasADefault) {
    ShipSave s;
    ASSERT_TRUE(s.nickname.has_value());
    ASSERT_TRUE(engine::FillFromJsonText(s, R"({"nickname": null})", "s"));
    EXPECT_FALSE(s.nickname.has_value());
    // The same record is filled again, so this also shows a value going into an optional that is
    // empty.
    ASSERT_TRUE(engine::FillFromJsonText(s, R"({"nickname": "Zed"})", "s"));
    EXPECT_EQ(s.nickname, "Zed");
}

// One bad field: that field keeps its default, the log names the field path, and the good
// field beside it ("name") is still read.
TEST(JsonRecord, MismatchedFieldKeepsItsDefaultAndIsNamed) {
    struct Case {
        const char* badField;  // JSON text of the bad key/value pair
        const char* path;      // how the log names it
    };
    // Numbers must fit their field: 3000000000 is above 2147483647, 300 does not fit the one-byte
    // enum, and 1e300 is past the range of a float. Kinds are not converted either: 1 is no bool
    // and "1.5" is no number.
    const Case cases[] = {
        {R"("level": "high")", "'level'"},
        {R"("level": 2.5)", "'level'"},
        {R"("level": 3000000000)", "'level'"},
        {R"("unlockedAt": 1e30)", "'unlockedAt'"},
        {R"("kind": "Carrier")", "'kind'"},
        {R"("kind": 300)", "'kind'"},
        {R"("equipped": 1)", "'equipped'"},
        {R"("rating": "1.5")", "'rating'"},
        {R"("skills": [1, "two", 3])", "'skills[1]'"},
        {R"("skills": {"a": 1})", "'skills'"},
        {R"("parts": {"x": {"level": 1}})", "'parts[x]'"},
        {R"("parts": {"4": 5})", "'parts[4]'"},
        {R"("core": {"level": true})", "'core.level'"},
        {R"("core": [1])", "'core'"},
        {R"("drones": [{"level": 1}, {"boost": "fast"}])", "'drones[1].boost'"},
        {R"("drones": [{"level": 1}, 7])", "'drones[1]'"},
        {R"("nickname": 12)", "'nickname'"},
        {R"("core": {"boost": 1e300})", "'core.boost'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badField);
        engine::LogCapture capture;
        ShipSave s;
        const std::string text = std::string("{") + c.badField + R"(, "name": "Read"})";
        // A bad field still gives true; false is for text that yields no record at all, as the
        // broken texts further down show.
        ASSERT_TRUE(engine::FillFromJsonText(s, text, "Saves/ship.json"));
        ShipSave expected;
        expected.name = "Read";
        // A bad field inside an array item costs only that field: both drones are read, the second
        // with the default boost of 0.5. A bad item, such as "two" in skills or 7 in drones,
        // leaves the whole array at its default.
        if (std::string(c.path) == "'drones[1].boost'") expected.drones = {{1, 0.5f}, {1, 0.5f}};
        EXPECT_EQ(s, expected);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("Saves/ship.json")) << capture.Lines()[0];
        EXPECT_TRUE(capture.Contains(c.path)) << capture.Lines()[0];
    }
}

TEST(JsonRecord, WholeNumbersWrittenAsFloatsAreAccepted) {
    engine::LogCapture capture;
    ShipSave s;
    // What counts is whether the value is whole, not how it is written: 4.0 is taken here, while
    // 2.5 is refused above.
    ASSERT_TRUE(engine::FillFromJsonText(s, R"({"level": 4.0, "unlockedAt": -12.0})", "s"));
    EXPECT_EQ(s.level, 4);
    EXPECT_EQ(s.unlockedAt, -12);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(JsonRecord, TextThatIsNotAnObjectOrNotJsonLeavesTheRecordUntouched) {
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"[1, 2]", "expected an object"},
        {"17", "expected an object"},
        {R"({"level": 5,)", "byte"},
        {"", "byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture capture;
        ShipSave s;
        EXPECT_FALSE(engine::FillFromJsonText(s, c.text, "Saves/broken.json"));
        EXPECT_EQ(s, ShipSave{});
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("Saves/broken.json"));
        EXPECT_TRUE(capture.Contains(c.logged)) << capture.Lines()[0];
    }
}

TEST(JsonRecord, HandWrittenFieldListsAndRawJsonFields) {
    zxtest::RenamedSave r;
    r.coins = 77;
    // A braced list of pairs that start with a string becomes a JSON object, while {1, 2, 3}
    // becomes an array.
    r.extra = {{"any", {1, 2, 3}}};
    const auto j = engine::ToJson(r);
    EXPECT_EQ(j.dump(), R"({"Coins":77,"extra":{"any":[1,2,3]}})");
    zxtest::RenamedSave back;
    ASSERT_TRUE(engine::FillFromJson(back, j, "r"));
    EXPECT_EQ(back.coins, 77);
    EXPECT_EQ(back.extra, r.extra);
}

TEST(JsonRecord, TablesOfRecordsReadAsVectors) {
    engine::LogCapture capture;
    std::vector<PartSave> table;
    // The empty item still gives a row, made of defaults, so rows keep their places in the table.
    ASSERT_TRUE(engine::FillFromJsonText(table, R"([{"level": 2}, {}, {"boost": 1.5}])", "Data/Parts.json"));
    EXPECT_EQ(table, (std::vector<PartSave>{{2, 0.5f}, {1, 0.5f}, {1, 1.5f}}));
    // The failed fill leaves the three rows from the call before in place.
    EXPECT_FALSE(engine::FillFromJsonText(table, R"({"level": 2})", "Data/Parts.json"));
    EXPECT_EQ(table.size(), 3u);
    EXPECT_TRUE(capture.Contains("Data/Parts.json"));
}

}  // namespace
