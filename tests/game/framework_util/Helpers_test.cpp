// Amount texts, value conversions, time arithmetic, geometry, difficulty factors
// and the file helpers.
#include "UtilTestSupport.h"

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/data/core/EnumDefine.h"
#include "game/framework/helpers/Extention.h"
#include "game/framework/records/FileUtils.h"
#include "game/framework/helpers/GameHelper.h"
#include "game/framework/records/ValueUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <random>
#include <set>

using namespace game;

namespace {

// Stand-ins with the vocabulary's member names and values.
enum class IDGameMode { Easy = 0, Medium = 1, Hard = 2 };
enum class TypeLoop { Clamp = 0, PingPong = 1, Repeat = 2 };
// The helpers accept these local enumerations, so they must be templates that rely on the members'
// names and numbers and not on one fixed type.
enum class ItemType { Ship = 0, Skill = 3, Ship_Debris = 5, Skill_Debris = 6, Gold = 7 };
enum class IDDirect { Up = 0, Down = 1, Left = 2, Right = 3, Center = 4, LeftUp = 5, RightUp = 6 };

TEST(GameHelper, AmountTexts) {
    struct Case {
        int amount;
        bool toShort;
        const char* text;
    };
    // Short form starts at 1000 and rounds to the nearest unit, halves up: 1499 gives "1K", 1500
    // gives "2K". The unit is picked before rounding, so 999999 becomes "1000K" and not "1M".
    // Negative amounts are not shortened, and short form prints them without separators.
    const Case cases[] = {
        {1234567, false, "1,234,567"}, {999, false, "999"},      {0, false, "0"},        {-1500, false, "-1,500"},
        {999, true, "999"},            {-1500, true, "-1500"},   {1000, true, "1K"},     {1499, true, "1K"},
        {1500, true, "2K"},            {999999, true, "1000K"},  {1000000, true, "1M"},  {2500000, true, "3M"},
        {1499999, true, "1M"},         {2147483647, true, "2147M"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameHelper::ToAmount(c.amount, c.toShort), c.text) << c.amount;
}

TEST(GameHelper, DifficultyRankAndItemRules) {
    struct Mode {
        IDGameMode mode;
        int hp, energy;
    };
    for (const Mode& m : {Mode{IDGameMode::Easy, 1, 5}, Mode{IDGameMode::Medium, 2, 10}, Mode{IDGameMode::Hard, 4, 15}}) {
        EXPECT_EQ(Extention::ScaleHp(m.mode), m.hp);
        EXPECT_EQ(Extention::GetEnergy(m.mode), m.energy);
    }
    // Ranks exist for indexes 0 to 4, running from 5 to 9; an index on either side gives -1.
    EXPECT_EQ(Extention::GetMaxRank(0), 5);
    EXPECT_EQ(Extention::GetMaxRank(4), 9);
    EXPECT_EQ(Extention::GetMaxRank(5), -1);
    EXPECT_EQ(Extention::GetMaxRank(-1), -1);
    EXPECT_EQ(Extention::Claim10(27), 7);
    // The remainder keeps the sign of its input, as C++ % does, so -3 stays -3 instead of becoming
    // 7.
    EXPECT_EQ(Extention::Claim10(-3), -3);
    EXPECT_EQ(Extention::Claim10(10), 0);
    EXPECT_TRUE(GameHelper::IsDebris(ItemType::Skill_Debris));
    EXPECT_FALSE(GameHelper::IsDebris(ItemType::Ship));
    EXPECT_TRUE(GameHelper::IsImportor(ItemType::Skill));
    EXPECT_FALSE(GameHelper::IsImportor(ItemType::Gold));
    EXPECT_EQ(GameHelper::ConvertDirect(IDDirect::LeftUp).x, -1.0f);
    EXPECT_EQ(GameHelper::ConvertDirect(IDDirect::LeftUp).y, 1.0f);
}

TEST(GameHelper, AnglesLoopsAndVectors) {
    // GetAngle measures from straight up with counterclockwise positive, so pointing right is -90.
    // GetAngleZero gives the opposite sign for the same two points.
    EXPECT_NEAR(GameHelper::GetAngle(engine::Vec3{0, 0}, engine::Vec3{0, 1}), 0.0f, 1e-4);
    EXPECT_NEAR(GameHelper::GetAngle(engine::Vec3{0, 0}, engine::Vec3{1, 0}), -90.0f, 1e-4);
    EXPECT_NEAR(GameHelper::GetAngleZero(engine::Vec3{0, 0}, engine::Vec3{1, 0}), 90.0f, 1e-4);
    // Measured from the positive x axis instead, so down is -90 and left is 180.
    EXPECT_NEAR(Extention::GetFloatToVec2D({0, -1}), -90.0f, 1e-3);
    EXPECT_NEAR(Extention::GetFloatToVec2D({-1, 0}), 180.0f, 1e-3);
    const engine::Vec2 r = GameHelper::Rotate(engine::Vec2{1, 0}, 90.0f);
    EXPECT_NEAR(r.x, 0.0f, 1e-5);
    EXPECT_NEAR(r.y, 1.0f, 1e-5);
    // Despite its name, Truncate also lengthens: (3, 4) has length 5 and is scaled by 2 to reach
    // 10.
    const engine::Vec3 t = GameHelper::Truncate({3, 4, 0}, 10.0f);
    EXPECT_NEAR(t.x, 6.0f, 1e-5);
    EXPECT_NEAR(t.y, 8.0f, 1e-5);
    // A zero vector has no direction, and dividing by its length would give NaN.
    const engine::Vec3 zero = GameHelper::Truncate({0, 0, 0}, 10.0f);  // left alone, no NaN
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    const auto flipped = GameHelper::FlipList({{1, 2, 3}});
    EXPECT_EQ(flipped[0].x, -1.0f);
    // The flip changes the sign of x and drops z, here from 3 to 0.
    EXPECT_EQ(flipped[0].z, 0.0f);

    struct Loop {
        float value;
        TypeLoop type;
        float expected;
    };
    // The last two arguments of the call below are the upper limit 10 and the lower limit 2. Clamp
    // uses both, but Repeat wraps over 0 to 10: 13 gives 3, where a 2 to 10 range would give 5,
    // and -2 wraps up to 8. PingPong turns back at 10, so 13 gives 7.
    const Loop loops[] = {{12, TypeLoop::Clamp, 10}, {-1, TypeLoop::Clamp, 2}, {13, TypeLoop::PingPong, 7},
                          {13, TypeLoop::Repeat, 3}, {-2, TypeLoop::Repeat, 8}, {4, TypeLoop::PingPong, 4}};
    for (const Loop& l : loops)
        EXPECT_NEAR(Extention::GetValueByLoop(l.value, l.type, 10.0f, 2.0f), l.expected, 1e-5) << l.value;
}

TEST(GameHelper, ShuffleDrawsFromTheGivenSourceAndKeepsTheEntries) {
    // Hides the base operator rather than overriding it, as it is not virtual. The count therefore
    // works only because Shuffle takes the generator by its own type.
    struct CountingRng : std::mt19937 {
        int draws = 0;
        result_type operator()() {
            ++draws;
            return std::mt19937::operator()();
        }
    };
    CountingRng rng;
    std::vector<int> one{7};
    GameHelper::Shuffle(std::span<int>(one), rng);
    EXPECT_EQ(one, std::vector<int>{7});
    // A single entry has nothing to swap with and must not use up a draw, which would shift later
    // results of a shared seeded source.
    EXPECT_EQ(rng.draws, 0);

    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    std::mt19937 r1(42), r2(42);
    GameHelper::Shuffle(std::span<int>(a), r1);
    GameHelper::Shuffle(std::span<int>(b), r2);
    // Comparing two runs pins repeatability without tying the test to one particular order.
    EXPECT_EQ(a, b);  // the same seed gives the same order
    // Eight distinct values left means no entry was copied over another.
    EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), 8u);
}

TEST(GameHelper, TimeArithmeticOnTheClock) {
    engine::ManualClock clock;
    engine::Ticks left = 0;
    EXPECT_FALSE(GameHelper::IsTimeCountDown(clock.Now() - engine::kTicksPerSecond, left, clock));
    // The time left is written even when the target has passed, and is then negative; the return
    // value tells the two apart.
    EXPECT_EQ(left, -engine::kTicksPerSecond);
    EXPECT_TRUE(GameHelper::IsTimeCountDown(clock.Now() + 1, left, clock));
    // One second is 10,000,000 ticks, so 1.5 s is 15,000,000. The manual clock stands still
    // between the two readings, which allows an exact comparison.
    EXPECT_EQ(GameHelper::ToTargetTimeReset(1.5f, clock), clock.Now() + 15'000'000);
    EXPECT_EQ(GameHelper::ToTimeReset(clock.Now() + 5, clock), 5);
}

TEST(GameHelper, SetBoolStoresOneOrZero) {
    engine::MemoryPreferenceStore prefs;
    GameHelper::SetBool(prefs, "music", true);
    // The default of -1 distinguishes a key that was never written from a stored 0.
    EXPECT_EQ(prefs.GetInt("music", -1), 1);
    GameHelper::SetBool(prefs, "music", false);
    EXPECT_EQ(prefs.GetInt("music", -1), 0);
}

TEST(ValueUtils, DateTimeAndTimeSpanTexts) {
    // The added 1,234,567 ticks are 0.1234567 s, which fills the seven decimals and would show any
    // loss of precision.
    const engine::Ticks when = engine::TicksFromCivil({2026, 1, 31, 18, 5, 9}) + 1234567;
    EXPECT_EQ(ValueUtils::FromDateTime(when), "2026-01-31T18:05:09.1234567");
    struct Case {
        const char* text;
        std::optional<engine::Ticks> ticks;
    };
    const engine::Ticks base = engine::TicksFromCivil({2026, 1, 31, 18, 5, 9});
    // A zone suffix is accepted but shifts nothing: "+02:00" keeps 18:05:09, and ".5" adds
    // 5,000,000 ticks. In the twelve-hour form 12 AM is hour 0. A day that does not exist and a
    // space in place of the "T" are refused.
    const Case dates[] = {
        {"2026-01-31T18:05:09.1234567", when},
        {"2026-01-31T18:05:09", base},
        {"2026-01-31T18:05:09.5+02:00", base + 5'000'000},
        {"2026-01-31T18:05:09Z", base},
        {"1/31/2026 6:05:09 PM", base},
        {"1/31/2026 12:05:09 AM", engine::TicksFromCivil({2026, 1, 31, 0, 5, 9})},
        {"2026-02-30T00:00:00", std::nullopt},
        {"2026-01-31 18:05:09", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : dates) EXPECT_EQ(ValueUtils::ToDateTime(c.text), c.ticks) << c.text;

    const engine::Ticks span = 2 * engine::kTicksPerDay + 3 * 3600 * engine::kTicksPerSecond + 5;
    // The day part and the fraction appear just when they are not zero, as the next check shows
    // with neither.
    EXPECT_EQ(ValueUtils::FromTimeSpan(span), "2.03:00:00.0000005");
    EXPECT_EQ(ValueUtils::FromTimeSpan(-90 * engine::kTicksPerSecond), "-00:01:30");
    EXPECT_EQ(ValueUtils::ToTimeSpan("2.03:00:00.0000005"), span);
    EXPECT_EQ(ValueUtils::ToTimeSpan("-00:01:30"), -90 * engine::kTicksPerSecond);
    // Hours have to stay below 24; a longer span needs the day part, as in "2.03:00:00".
    EXPECT_EQ(ValueUtils::ToTimeSpan("25:00:00"), std::nullopt);
    EXPECT_TRUE(ValueUtils::ToBool("TRUE"));
    EXPECT_TRUE(ValueUtils::ToBool("1"));
    EXPECT_FALSE(ValueUtils::ToBool("yes"));
    EXPECT_EQ(ValueUtils::ToInt(" +12 "), 12);
    // Surrounding spaces and a plus sign are accepted, but the whole text has to be a number, so
    // "12a" gives nothing rather than 12.
    EXPECT_EQ(ValueUtils::ToInt("12a"), std::nullopt);
}

TEST(ValueUtils, SmallIntegersDecimalsAndEnumerationsAreRefusedOutsideTheirRange) {
    struct Case {
        const char* text;
        std::optional<int> sbyte, byte, shrt, ushrt;
    };
    // The rows sit on the edges of the types: 127 is the last signed byte, 256 the first value
    // past a byte, and -32769 one below a short. A value outside gives no result instead of
    // wrapping around.
    const Case cases[] = {
        {"-128", -128, std::nullopt, -128, std::nullopt}, {"127", 127, 127, 127, 127},
        {"255", std::nullopt, 255, 255, 255},            {"256", std::nullopt, std::nullopt, 256, 256},
        {"-32769", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"65535", std::nullopt, std::nullopt, std::nullopt, 65535}, {"1.5", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {" +7 ", 7, 7, 7, 7},                            {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    // Brings the four integer types to optional<int>, so they compare with the table and a failure
    // prints numbers rather than characters.
    auto widen = [](auto v) { return v ? std::optional<int>(*v) : std::nullopt; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(widen(ValueUtils::ToSByte(c.text)), c.sbyte);
        EXPECT_EQ(widen(ValueUtils::ToByte(c.text)), c.byte);
        EXPECT_EQ(widen(ValueUtils::ToShort(c.text)), c.shrt);
        EXPECT_EQ(widen(ValueUtils::ToUShort(c.text)), c.ushrt);
    }
    EXPECT_EQ(ValueUtils::ToDecimal("12345678901234.5678"), 12345678901234.5678L);
    EXPECT_FALSE(ValueUtils::ToDecimal("1e5000"));
    EXPECT_EQ(ValueUtils::ToEnum<EnumDefine::IDGameMode>(" Hard "), EnumDefine::IDGameMode::Hard);
    // Spaces are trimmed but letter case counts, so "hard" does not match Hard.
    EXPECT_FALSE(ValueUtils::ToEnum<EnumDefine::IDGameMode>("hard"));
}

TEST(FileUtils, PathsSplitAndJoin) {
    std::string dir, file;
    EXPECT_TRUE(FileUtils::UnCombine("a/b/c", dir, file));
    EXPECT_EQ(dir, "a/b");
    EXPECT_EQ(file, "c");
    // dir and file still hold the earlier "a/b" and "c", so this also shows that a failed split
    // clears both outputs.
    EXPECT_FALSE(FileUtils::UnCombine("plain", dir, file));
    EXPECT_EQ(dir, "");
    EXPECT_EQ(file, "");
    EXPECT_FALSE(FileUtils::UnCombine("", dir, file));
    EXPECT_EQ(FileUtils::Combine("a/b", "c"), "a/b/c");
    EXPECT_EQ(FileUtils::PathToUri("/data/x"), "file:///data/x");
    // A path that is already a URI is passed through without a second prefix.
    EXPECT_EQ(FileUtils::PathToUri("file:///data/x"), "file:///data/x");
    EXPECT_EQ(FileUtils::FileUriToLocalPath("file:///data/my%20file"), "/data/my file");
}

TEST(FileUtils, WritesReadsAndReportsWithTheKnownTexts) {
    util_test::TempFolder folder;
    const std::string dir = (folder.Path() / "sub").string();
    EXPECT_TRUE(FileUtils::WriteToFile(dir, "a.txt", "first", false));  // creates the folder
    // Without the overwrite flag an existing file is refused and keeps its content, as the next
    // read confirms.
    EXPECT_FALSE(FileUtils::WriteToFile(dir, "a.txt", "second", false));
    EXPECT_EQ(FileUtils::ReadFile(dir + "/a.txt"), "first");
    // This overload takes the full path in one piece instead of folder and name.
    EXPECT_TRUE(FileUtils::WriteToFile(dir + "/a.txt", "second", true));
    EXPECT_EQ(FileUtils::ReadFile(dir + "/a.txt"), "second");

    struct Case {
        std::function<bool()> call;
        std::string line;
    };
    // The calls are stored as lambdas so that each runs while its own log capture exists. The last
    // one uses a regular file as the folder, which cannot hold another file, so the write fails
    // even with overwriting allowed.
    const Case cases[] = {
        {[] { return FileUtils::ReadFile("").has_value(); }, "Null filePath"},
        {[&] { return FileUtils::ReadFile(dir + "/missing").has_value(); }, "File not exist: " + dir + "/missing"},
        {[] { return FileUtils::WriteToFile("", "x", "t", true); }, "Null Input Path"},
        {[&] { return FileUtils::WriteToFile(dir + "/a.txt", "x", "t", true); }, "Failed write to file: " + dir + "/a.txt/x"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(c.call()) << c.line;
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
}

}  // namespace
