/*
 * Runs the notification service against a temporary folder and a clock that moves only when a test
 * moves it. Each call to Start builds a new service on the same folder, so it acts as a restart,
 * and notifications.json is what carries the list from one service to the next. Due notifications
 * are delivered either during the load or by Update, moving from the pending to the delivered
 * list, and a callback hears of them inside Update. The later tests feed the load damaged and
 * oversized files and check what is kept, what is set aside and what is logged.
 */
#include "engine/platform/LocalNotifications.h"

#include "TempFolder.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using engine::kTicksPerSecond;
using engine::LocalNotifications;
using engine::Notification;
using engine::Ticks;

constexpr Ticks kHour = 3600 * kTicksPerSecond;

// A missing file reads as empty text, which the JSON parser then rejects, so the tests notice it
// without a check of their own.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps the order of the list, so comparing ids also checks how the service sorts.
std::vector<std::string> Ids(const std::vector<Notification>& list) {
    std::vector<std::string> ids;
    for (const auto& n : list) ids.push_back(n.id);
    return ids;
}

// GoogleTest builds a new fixture for each test, so no test sees another's folder or clock.
class NotificationsTest : public ::testing::Test {
protected:
    // A service as the app makes it at start: channels declared, stored list loaded.
    std::unique_ptr<LocalNotifications> Start() {
        auto n = std::make_unique<LocalNotifications>(engine::DataFolder(temp.Path()), clock);
        // Schedule refuses a channel that was not declared, so both are added before any test
        // schedules on them.
        n->AddChannel({"rewards", "Rewards", engine::NotificationImportance::High, "Chests and daily gifts"});
        n->AddChannel({"energy", "Energy", engine::NotificationImportance::Default, "Energy refilled"});
        n->Load();
        return n;
    }

    // The fire time counts from the fixture's start, not from the clock's present time, so an `in`
    // of 0 is due at once even before the clock moves. A repeat of 0 means the notification fires
    // once.
    Notification Make(std::string id, Ticks in, Ticks repeat = 0, std::string channel = "rewards") {
        return {id, channel, "Title " + id, "Text of " + id, start + in, repeat};
    }

    std::filesystem::path File() const { return temp.Path() / "notifications.json"; }

    platform_test::TempFolder temp;
    // Must stay declared before the clock, which is initialised from it.
    const Ticks start = engine::TicksFromCivil({2026, 5, 1, 8, 0, 0});
    engine::ManualClock clock{start};
};

TEST_F(NotificationsTest, ScheduledNotificationsSurviveARestart) {
    {
        auto n = Start();
        EXPECT_TRUE(n->Schedule(Make("chest", 3 * kHour)));
        EXPECT_TRUE(n->Schedule(Make("daily", 1 * kHour, 24 * kHour)));
        EXPECT_TRUE(n->Schedule(Make("energy_full", 2 * kHour, 0, "energy")));
        EXPECT_TRUE(n->Schedule(Make("gone", 5 * kHour)));
        // Cancel returns true only when it removed something, hence the second call with the same
        // id fails.
        EXPECT_TRUE(n->Cancel("gone"));
        EXPECT_FALSE(n->Cancel("gone"));
        Notification replaced = Make("chest", 4 * kHour);
        replaced.title = "Your chest is ready \xf0\x9f\x8e\x81";
        EXPECT_TRUE(n->Schedule(replaced));  // same id: replaces
        // ScheduleAfter sets the fire time from the clock, so the 0 given to Make does not count.
        EXPECT_TRUE(n->ScheduleAfter(Make("soon", 0), 90.5));
    }
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "notifications.json.tmp"));
    EXPECT_FALSE(nlohmann::json::parse(ReadFile(File()), nullptr, false).is_discarded());

    auto n = Start();
    auto pending = n->Pending();
    // Pending is sorted by fire time, not by the order of scheduling: 90.5 seconds, then 1, 2 and
    // 4 hours. The chest comes last because its replacement moved it from 3 hours to 4.
    EXPECT_EQ(Ids(pending), (std::vector<std::string>{"soon", "daily", "energy_full", "chest"}));
    ASSERT_EQ(pending.size(), 4u);
    // 90.5 seconds written as 905 / 10, which keeps the expected value in whole ticks.
    EXPECT_EQ(pending[0].fireTime, start + 905 * kTicksPerSecond / 10);
    EXPECT_EQ(pending[1], Make("daily", 1 * kHour, 24 * kHour));
    EXPECT_EQ(pending[2], Make("energy_full", 2 * kHour, 0, "energy"));
    EXPECT_EQ(pending[3].title, "Your chest is ready \xf0\x9f\x8e\x81");
    EXPECT_TRUE(n->Delivered().empty());

    n->CancelAll();
    // The first service is still alive here, so the empty list must have been saved by CancelAll
    // itself and not on destruction.
    EXPECT_TRUE(Start()->Pending().empty());
}

TEST_F(NotificationsTest, PastDueAtLoadAreDeliveredAndRemovedOrRescheduled) {
    {
        auto n = Start();
        n->Schedule(Make("chest", 1 * kHour));
        n->Schedule(Make("later", 3 * kHour));
        n->Schedule(Make("daily", 2 * kHour, 24 * kHour));
        n->Schedule(Make("hourly", 0, kHour));  // due now, missed ten times by the restart
    }
    clock.Set(start + 10 * kHour + kHour / 2);
    // The capture has to exist before Start, because the load inside it already delivers and logs.
    engine::LogCapture log;
    auto n = Start();
    std::vector<std::string> announced;
    n->SetDeliveredCallback([&](const Notification& d) { announced.push_back(d.id); });

    EXPECT_TRUE(log.Contains("[Notifications] delivered chest: Title chest"));
    EXPECT_TRUE(log.Contains("[Notifications] delivered daily: Title daily"));
    EXPECT_TRUE(log.Contains("[Notifications] delivered later"));
    int hourly = 0;
    for (const auto& line : log.Lines()) hourly += line.find("delivered hourly") != std::string::npos;
    EXPECT_EQ(hourly, 1) << "missed repeats collapse into one delivery";

    auto pending = n->Pending();
    ASSERT_EQ(Ids(pending), (std::vector<std::string>{"hourly", "daily"}));
    // A repeat moves on by whole intervals from its own fire time until it lies ahead of the
    // clock. At 10.5 hours the hourly one goes to 11, not 11.5, and the daily one from 2 to 2 + 24
    // = 26.
    EXPECT_EQ(pending[0].fireTime, start + 11 * kHour);
    EXPECT_EQ(pending[1].fireTime, start + 26 * kHour);
    // Delivered in the order they fell due, at 0, 1, 2 and 3 hours, although they were scheduled
    // in another order.
    EXPECT_EQ(Ids(n->Delivered()), (std::vector<std::string>{"hourly", "chest", "daily", "later"}));

    EXPECT_TRUE(announced.empty()) << "the callback runs inside Update";
    // The clock has not moved since the load, so this Update only announces what the load
    // delivered. A callback set after the load still hears of all four.
    n->Update(0.016);
    EXPECT_EQ(announced, (std::vector<std::string>{"hourly", "chest", "daily", "later"}));

    // What Load delivered was saved: the next start delivers nothing again.
    engine::LogCapture again;
    EXPECT_EQ(Ids(Start()->Pending()), (std::vector<std::string>{"hourly", "daily"}));
    EXPECT_FALSE(again.Contains("delivered"));
}

TEST_F(NotificationsTest, UpdateDeliversWhileRunningAndDismissClearsTheTray) {
    auto n = Start();
    std::vector<std::string> announced;
    n->SetDeliveredCallback([&](const Notification& d) {
        announced.push_back(d.id);
        // Runs inside Update, so the pending list changes while deliveries are being announced.
        // Both deliveries schedule the same id, and the second replaces the first, which is why a
        // single follow_up is pending at the end.
        n->Schedule(Make("follow_up", 10 * kHour));  // a callback may schedule
    });
    n->ScheduleAfter(Make("energy_full", 0, 0, "energy"), 60);
    n->ScheduleAfter(Make("chest", 0), 120);
    clock.AdvanceSeconds(59.9);
    n->Update(0.016);
    EXPECT_TRUE(announced.empty());
    clock.AdvanceSeconds(0.1);
    // The clock now stands at 60 seconds, and a time just reached counts as due. What is due
    // follows the clock, not the 0.016 passed in, which is the same in each call.
    n->Update(0.016);
    EXPECT_EQ(announced, std::vector<std::string>{"energy_full"});
    clock.AdvanceSeconds(60);
    n->Update(0.016);
    EXPECT_EQ(announced, (std::vector<std::string>{"energy_full", "chest"}));
    EXPECT_EQ(Ids(n->Pending()), std::vector<std::string>{"follow_up"});

    EXPECT_TRUE(n->Dismiss("energy_full"));
    EXPECT_FALSE(n->Dismiss("energy_full"));
    EXPECT_EQ(Ids(n->Delivered()), std::vector<std::string>{"chest"});
    n->DismissAll();
    EXPECT_TRUE(n->Delivered().empty());
}

TEST_F(NotificationsTest, RefusesBadSchedules) {
    auto n = Start();
    engine::LogCapture log;
    EXPECT_FALSE(n->Schedule(Make("", kHour)));
    EXPECT_FALSE(n->Schedule(Make("x", kHour, 0, "no_such_channel")));
    EXPECT_TRUE(log.Contains("unknown channel 'no_such_channel'"));
    EXPECT_FALSE(n->Schedule(Make("x", kHour, -kHour)));
    Notification past = Make("x", 0);
    // A negative fire time is refused outright, unlike one equal to the present, which the hourly
    // case above schedules.
    past.fireTime = -1;
    EXPECT_FALSE(n->Schedule(past));
    EXPECT_TRUE(n->Pending().empty());
    // Neither loading without a file nor a refused schedule writes one.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(NotificationsTest, CorruptFileIsSetAsideAndReplacedByAnEmptyList) {
    // A well-formed entry placed ahead of a bad one, so the message must name index 1 and the good
    // entry must be dropped with the rest. Used twice, it makes the duplicate id.
    const std::string valid = R"({"id":"a","channel":"rewards","title":"t","text":"x","fireTicks":639000000000000000})";
    struct Case {
        const char* name;
        std::string contents;
        const char* fragment;
    };
    const Case cases[] = {
        {"not json", "{\"pending\": [", "not valid JSON"},
        {"not an object", "[]", "not a JSON object"},
        {"no list", R"({"version":1})", "field 'pending'"},
        {"entry not object", R"({"pending":[3]})", "field 'pending[0]' is not an object"},
        {"id not string", R"({"pending":[{"id":5}]})", "field 'pending[0].id' must be a string"},
        {"empty id", R"({"pending":[{"id":"","channel":"c","title":"t","text":"x","fireTicks":1}]})",
         "field 'pending[0].id' is empty"},
        {"time not integer", "{\"pending\":[" + valid + R"(,{"id":"b","channel":"c","title":"t","text":"x","fireTicks":"soon"}]})",
         "field 'pending[1].fireTicks'"},
        {"time out of range", R"({"pending":[{"id":"b","channel":"c","title":"t","text":"x","fireTicks":-5}]})",
         "field 'pending[0].fireTicks'"},
        {"negative repeat",
         R"({"pending":[{"id":"b","channel":"c","title":"t","text":"x","fireTicks":1,"repeatTicks":-1}]})",
         "field 'pending[0].repeatTicks'"},
        {"duplicate id", "{\"pending\":[" + valid + "," + valid + "]}", "repeats id 'a'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An older set-aside file is replaced by the newest.
        std::ofstream(File()) << c.contents;
        engine::LogCapture log;
        auto n = Start();
        EXPECT_TRUE(log.Contains(c.fragment));
        EXPECT_TRUE(log.Contains("notifications.json"));
        EXPECT_TRUE(log.Contains("set aside"));
        EXPECT_FALSE(log.Contains("delivered")) << "nothing from a damaged file is trusted";
        EXPECT_TRUE(n->Pending().empty());
        EXPECT_EQ(ReadFile(temp.Path() / "notifications.json.corrupt"), c.contents);
        // Parsing without exceptions turns bad text into a discarded value, so the assertion stops
        // the test before the field is looked up. The fresh file must already be there after the
        // load, before anything is scheduled.
        auto fresh = nlohmann::json::parse(ReadFile(File()), nullptr, false);
        ASSERT_TRUE(fresh.is_object());
        EXPECT_EQ(fresh["pending"], nlohmann::json::array());
        // The service goes on working.
        EXPECT_TRUE(n->Schedule(Make("after", kHour)));
        EXPECT_EQ(Ids(Start()->Pending()), std::vector<std::string>{"after"});
    }
}

}  // namespace

namespace {

// A stored list far longer than the game ever keeps: cut to the ones due first with one log
// line, or, past the file size, set aside unread. Either way the start does not take minutes.
TEST_F(NotificationsTest, AHugeStoredListIsCutOrSetAsideWithOneLogLine) {
    struct Case {
        const char* name;
        std::size_t count;
        std::size_t pendingAfter;  // reminders still pending after the load
        bool setAside;
        const char* fragment;
    };
    // In the first case the list is cut to the 1,000 due earliest, and 500 of those are delivered
    // by the load, leaving 1000 - 500 = 500 pending. In the second, 4 MiB over 200,000 entries
    // allows about 21 bytes each, less than the field names alone take, so the file is over the
    // limit.
    const Case cases[] = {
        {"5,000 reminders, 500 of them due", 5000, LocalNotifications::kMaxPending - 500, false,
         "holds 5000 reminders, more than the 1000 the game keeps"},
        {"200,000 reminders", 200000, 0, true, "larger than 4 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File());
        // A set-aside file left by an earlier case would spoil the check on whether this one made
        // its own.
        std::filesystem::remove(temp.Path() / "notifications.json.corrupt");
        nlohmann::json list = nlohmann::json::array();
        // Entry 0 is due one tick before the start and entry 499 is 500 ticks before it, while
        // entry 500 lies 500 hours ahead. The due ones are thus the earliest, and the cut must
        // keep them.
        for (std::size_t i = 0; i < c.count; ++i) {
            // The first 500 are due; the rest come in the hours ahead.
            const Ticks at = i < 500 ? start - 1 - static_cast<Ticks>(i) : start + static_cast<Ticks>(i) * kHour;
            list.push_back({{"id", "r" + std::to_string(i)}, {"channel", "rewards"}, {"title", "T"}, {"text", "X"},
                            {"fireTicks", at}});
        }
        std::ofstream(File()) << nlohmann::json{{"version", 1}, {"pending", list}}.dump();
        engine::LogCapture capture;
        auto n = Start();
        EXPECT_TRUE(capture.Contains(c.fragment));
        EXPECT_EQ(n->Pending().size(), c.pendingAfter);
        EXPECT_EQ(std::filesystem::exists(temp.Path() / "notifications.json.corrupt"), c.setAside);
        EXPECT_LE(n->Pending().size(), LocalNotifications::kMaxPending);
    }
}

}  // namespace
