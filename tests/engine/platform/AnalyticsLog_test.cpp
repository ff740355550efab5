/*
 * Runs the analytics log against a real temporary folder and reads back the JSON lines it writes.
 * A manual clock makes the timestamps predictable, and the files are parsed again rather than
 * compared as text. Events collect in memory until a Flush, a full buffer or the destructor writes
 * them, so each test has to trigger one of these before reading. Further tests cover rejected
 * names, file rotation and a folder that cannot be written.
 */
#include "engine/platform/AnalyticsLog.h"

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using engine::AnalyticsLog;
using engine::AnalyticsSettings;
using nlohmann::ordered_json;

// Parsing runs without exceptions: a broken line fails the test and shows its text, and reading
// continues. A file that cannot be opened gives an empty list.
std::vector<ordered_json> ReadLines(const std::filesystem::path& path) {
    std::vector<ordered_json> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        out.push_back(ordered_json::parse(line, nullptr, false));
        EXPECT_FALSE(out.back().is_discarded()) << line;
    }
    return out;
}

// Keys come back in file order because ordered_json keeps insertion order; the default json type
// would sort them.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : object.items()) keys.push_back(k);
    return keys;
}

class AnalyticsTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return temp.Path() / "analytics.jsonl"; }

    platform_test::TempFolder temp;
    // 2026-03-14 09:26:53.589 local, one hour ahead of UTC.
    engine::ManualClock clock{engine::TicksFromCivil({2026, 3, 14, 9, 26, 53, 589}), 3600 * engine::kTicksPerSecond};
};

TEST_F(AnalyticsTest, EventsParseBackWithTimeAndOrderedParams) {
    {
        AnalyticsLog log(engine::DataFolder(temp.Path()), clock);
        // The name a_last would sort first alphabetically, so finding it last proves that
        // parameters keep the caller's order.
        log.LogEvent("level_start", {{"mode", "campaign"}, {"level", 3}, {"ratio", 0.25}, {"a_last", "x"}});
        log.SetUserProperty("tier", "gold");
        clock.AdvanceSeconds(90);
        log.LogEvent("quote", {{"text", "say \"hi\" \xe2\x80\x94 \xf0\x9f\x9a\x80"}, {"bad", "\xff\xfe"}});
        // Changed after the quote event but before the flush. That event must still carry gold, so
        // user properties are captured when an event is logged, not when it is written.
        log.SetUserProperty("tier", "platinum");
        log.SetUserProperty("cohort", "b");
        log.LogEvent("plain");
        EXPECT_FALSE(std::filesystem::exists(File())) << "buffered until Flush";
        log.Flush();
    }
    auto lines = ReadLines(File());
    ASSERT_EQ(lines.size(), 3u);

    const auto& first = lines[0];
    // No user key here, as no property had been set yet.
    EXPECT_EQ(Keys(first), (std::vector<std::string>{"event", "time", "ticks", "params"}));
    EXPECT_EQ(first["event"], "level_start");
    EXPECT_EQ(first["time"], "2026-03-14T09:26:53.589+01:00");
    EXPECT_EQ(first["ticks"].get<engine::Ticks>(), engine::TicksFromCivil({2026, 3, 14, 9, 26, 53, 589}));
    EXPECT_EQ(Keys(first["params"]), (std::vector<std::string>{"mode", "level", "ratio", "a_last"}));
    EXPECT_TRUE(first["params"]["level"].is_number_integer());
    EXPECT_EQ(first["params"]["level"], 3);
    EXPECT_DOUBLE_EQ(first["params"]["ratio"].get<double>(), 0.25);

    EXPECT_EQ(lines[1]["time"], "2026-03-14T09:28:23.589+01:00");
    EXPECT_EQ(lines[1]["params"]["text"], "say \"hi\" \xe2\x80\x94 \xf0\x9f\x9a\x80");
    EXPECT_TRUE(lines[1]["params"]["bad"].is_string()) << "broken UTF-8 is repaired, the line kept";
    EXPECT_EQ(lines[1]["user"], ordered_json({{"tier", "gold"}}));

    EXPECT_EQ(lines[2]["params"], ordered_json::object());
    // Overwriting tier keeps its place ahead of cohort.
    EXPECT_EQ(Keys(lines[2]["user"]), (std::vector<std::string>{"tier", "cohort"}));
    EXPECT_EQ(lines[2]["user"]["tier"], "platinum");
}

// The offset is -(5 h 30 min), which must print as -05:30, and 7 ms must be padded to .007. The
// log is a temporary that dies at the end of its statement, so its destructor does the writing.
TEST_F(AnalyticsTest, NegativeZoneOffsetsAndDestructorFlush) {
    engine::ManualClock west(engine::TicksFromCivil({2025, 12, 31, 23, 59, 59, 7}), -(5 * 3600 + 1800) * engine::kTicksPerSecond);
    { AnalyticsLog(engine::DataFolder(temp.Path()), west).LogEvent("quit"); }
    auto lines = ReadLines(File());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["time"], "2025-12-31T23:59:59.007-05:30");
}

TEST_F(AnalyticsTest, BadNamesAndDisabledLoggingDropEvents) {
    AnalyticsLog log(engine::DataFolder(temp.Path()), clock);
    engine::LogCapture capture;
    // The last name uses permitted characters but is 41 long, so it fails on length alone.
    for (const char* bad : {"", "1st", "has space", "dash-ed", "../escape", "x234567890123456789012345678901234567890x"})
        log.LogEvent(bad);
    EXPECT_TRUE(capture.Contains("[Analytics] event name 'has space'"));
    log.SetEnabled(false);
    EXPECT_FALSE(log.Enabled());
    // Dropped for good: switching logging back on does not bring it back.
    log.LogEvent("while_off");
    log.SetEnabled(true);
    log.LogEvent("Valid_name_2");
    log.Flush();
    auto lines = ReadLines(File());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "Valid_name_2");
}

TEST_F(AnalyticsTest, LargeBufferFlushesByItself) {
    // The first setting is the buffer size that triggers a write, the second the file size that
    // triggers rotation. The latter is far out of reach here.
    AnalyticsLog log(engine::DataFolder(temp.Path()), clock, AnalyticsSettings{512, 1 << 20});
    int logged = 0;
    while (!std::filesystem::exists(File())) {
        log.LogEvent("tick", {{"n", logged++}});
        // Ends the loop if the automatic flush never happens.
        ASSERT_LT(logged, 100);
    }
    EXPECT_GT(logged, 1);
    EXPECT_EQ(log.BufferedBytes(), 0u);
    // The event that filled the buffer is written along with the earlier ones.
    EXPECT_EQ(ReadLines(File()).size(), static_cast<std::size_t>(logged));
}

TEST_F(AnalyticsTest, RotatesAtTheSizeLimitKeepingOneOldFile) {
    constexpr std::size_t kLimit = 1000;
    AnalyticsLog log(engine::DataFolder(temp.Path()), clock, AnalyticsSettings{1 << 20, kLimit});
    constexpr int kEvents = 120;  // each line is about 100 bytes: several rotations
    for (int i = 0; i < kEvents; ++i) {
        log.LogEvent("wave_cleared", {{"n", i}});
        // Seven lines of about 100 bytes make a batch of some 700, which does not divide evenly
        // into the 1000-byte limit, so files fill up in mid-batch.
        if (i % 7 == 0) log.Flush();  // rotation happens inside a batch as well as between batches
    }
    log.Flush();
    const auto rotated = temp.Path() / "analytics.1.jsonl";
    ASSERT_TRUE(std::filesystem::exists(rotated));
    EXPECT_LE(std::filesystem::file_size(File()), kLimit);
    EXPECT_LE(std::filesystem::file_size(rotated), kLimit);
    // A file should be rotated when the next line no longer fits, not while it is still half
    // empty.
    EXPECT_GT(std::filesystem::file_size(rotated), kLimit / 2);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "analytics.2.jsonl"));

    // The old file then the current one hold the newest events, in order, without a gap.
    auto lines = ReadLines(rotated);
    auto current = ReadLines(File());
    lines.insert(lines.end(), current.begin(), current.end());
    ASSERT_FALSE(current.empty());
    ASSERT_LT(lines.size(), static_cast<std::size_t>(kEvents));
    // If 15 lines survive, they must be numbered 120 - 15 = 105 up to 119.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["params"]["n"], kEvents - static_cast<int>(lines.size()) + static_cast<int>(i));
}

TEST_F(AnalyticsTest, UnwritableFolderDropsEventsWithOneWarning) {
    const auto notAFolder = temp.Path() / "blocked";
    // A regular file occupies the folder's path, so the folder cannot be created there.
    std::ofstream(notAFolder) << "a file where the data folder should be";
    engine::LogCapture capture;
    {
        AnalyticsLog log(engine::DataFolder(notAFolder), clock);
        for (int i = 0; i < 3; ++i) {
            log.LogEvent("lost", {{"n", i}});
            log.Flush();
        }
        // A failed write still empties the buffer, so it cannot grow without end.
        EXPECT_EQ(log.BufferedBytes(), 0u);
    }
    int warnings = 0;
    // Counted after the log is destroyed, so a second warning from its destructor would show up
    // too.
    for (const auto& line : capture.Lines()) warnings += line.find("[Analytics] cannot write") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
