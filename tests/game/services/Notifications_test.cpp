// Notifications: the reminder schedule by calendar, the reminders kept across a trip to the
// background, and the notifications file: round trip, and truncated or garbled files.
#include "ServicesFixture.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/TempFolder.h"
#include "game/services/notifications/DefaultSerializer.h"
#include "game/services/notifications/GameNotificationsManager.h"
#include "game/services/notifications/IGameNotificationsPlatform.h"
#include "game/services/notifications/LocalGameNotification.h"
#include "game/services/notifications/NotificationConsole.h"
#include "game/services/notifications/PendingNotification.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace game;
using engine::CivilTime;
using engine::TicksFromCivil;

namespace {

// Makes plain notifications for the file reader; schedules nothing.
class NotificationMaker final : public IGameNotificationsPlatform {
public:
    ReceivedEvent& NotificationReceived() override { return received_; }
    void RegisterChannel(const GameNotificationChannel&) override {}
    // The reader asks the platform for a blank notification and fills it from the file, so this is
    // the one method here that has to do real work.
    std::shared_ptr<IGameNotification> CreateNotification() override {
        return std::make_shared<LocalGameNotification>("game_channel0");
    }
    void ScheduleNotification(const std::shared_ptr<IGameNotification>&) override {}
    void CancelNotification(int) override {}
    void DismissNotification(int) override {}
    void CancelAllScheduledNotifications() override {}
    void DismissAllDisplayedNotifications() override {}
    std::shared_ptr<IGameNotification> GetLastNotification() override { return nullptr; }
    void OnForeground() override {}
    void OnBackground() override {}

private:
    ReceivedEvent received_;
};

// Binary mode keeps the bytes exactly as they are on disk, which the size checks and the patched
// offsets rely on. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are on file
    // before a reader opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class NotificationsTest : public zxtest::ServicesFixture {
protected:
    platform_test::TempFolder folder;
    engine::LocalNotifications* service = nullptr;
    // The number of game starts that the profile reports. 1 means a first start, which is the case
    // that gets the extra evening reminder.
    int starts = 1;

    void SetUp() override {
        ServicesFixture::SetUp();
        world.services().Set<engine::DataFolder>(dataFolder);
        // The data folder and the notification service are both registered before Start creates
        // the manager. The service takes the fixture's clock, so tests move time by hand.
        service = world.services().Add(std::make_unique<engine::LocalNotifications>(dataFolder, *clock));
        ServicesProfile::Readers profile;
        profile.timeOpenGame = [this] { return starts; };
        ServicesProfile::Set(profile);
    }

    // One start of the game at `when`: the reminder scheduler comes up in a fresh scene.
    GameNotificationsManager* Start(const CivilTime& when) {
        clock->Set(when);
        NotificationConsole::Instance();
        return GameNotificationsManager::Instance();
    }

    // The service's notifications by title and body start, with their local times.
    std::map<std::string, CivilTime> Scheduled() const {
        std::map<std::string, CivilTime> out;
        for (const engine::Notification& n : service->Pending()) out[n.text.substr(0, 12)] = engine::CivilFromTicks(n.fireTime);
        return out;
    }

    // It must stay below `folder`, because members are initialised in the order of declaration and
    // this one needs the folder's path.
    engine::DataFolder dataFolder{folder.Path()};
};

TEST_F(NotificationsTest, RemindersGoOutAtCalendarTimesOfTheStartDay) {
    // Each key is exactly 12 characters long, trailing spaces included, to match what Scheduled
    // cuts off. A reworded reminder needs its key changed here.
    const std::string daily = "Daily Login ", play = "There are so", hey = "You are miss", emergency = "We need you ",
                      comeBack = "We haven't h", evening = "Come and cla";
    // The reminders fall 1, 3, 5, 7 and 10 calendar days after the start day, the first at 9:00
    // and the others at 21:00. A start on 15 January gives the 16th, 18th, 20th, 22nd and 25th,
    // whatever the hour of the start. The sixth, at 20:00 on the day itself, belongs to the first
    // start and is left out once that hour has passed. In the rows around the clock changes the
    // hours must stay 9 and 21.
    const struct {
        const char* what;
        CivilTime start;
        int starts;
        std::map<std::string, CivilTime> expected;
    } rows[] = {
        {"first start at noon",
         {2026, 1, 15, 12, 0, 0},
         1,
         {{daily, {2026, 1, 16, 9}},
          {play, {2026, 1, 18, 21}},
          {hey, {2026, 1, 20, 21}},
          {emergency, {2026, 1, 22, 21}},
          {comeBack, {2026, 1, 25, 21}},
          {evening, {2026, 1, 15, 20}}}},
        {"first start at 21:00: this evening's reminder has passed",
         {2026, 1, 15, 21, 0, 0},
         1,
         {{daily, {2026, 1, 16, 9}},
          {play, {2026, 1, 18, 21}},
          {hey, {2026, 1, 20, 21}},
          {emergency, {2026, 1, 22, 21}},
          {comeBack, {2026, 1, 25, 21}}}},
        {"a later start at 23:59, over a month's end",
         {2026, 1, 31, 23, 59, 0},
         4,
         {{daily, {2026, 2, 1, 9}},
          {play, {2026, 2, 3, 21}},
          {hey, {2026, 2, 5, 21}},
          {emergency, {2026, 2, 7, 21}},
          {comeBack, {2026, 2, 10, 21}}}},
        {"a start at 00:01",
         {2026, 2, 1, 0, 1, 0},
         4,
         {{daily, {2026, 2, 2, 9}},
          {play, {2026, 2, 4, 21}},
          {hey, {2026, 2, 6, 21}},
          {emergency, {2026, 2, 8, 21}},
          {comeBack, {2026, 2, 11, 21}}}},
        {"the evening before the clocks go forward",
         {2026, 3, 28, 22, 30, 0},
         2,
         {{daily, {2026, 3, 29, 9}},
          {play, {2026, 3, 31, 21}},
          {hey, {2026, 4, 2, 21}},
          {emergency, {2026, 4, 4, 21}},
          {comeBack, {2026, 4, 7, 21}}}},
        {"the day the clocks go back, in a leap year",
         {2028, 10, 29, 8, 0, 0},
         2,
         {{daily, {2028, 10, 30, 9}},
          {play, {2028, 11, 1, 21}},
          {hey, {2028, 11, 3, 21}},
          {emergency, {2028, 11, 5, 21}},
          {comeBack, {2028, 11, 8, 21}}}},
    };
    for (const auto& row : rows) {
        starts = row.starts;
        GameNotificationsManager* manager = Start(row.start);
        // Queued until the game goes to the background, then handed to the device.
        EXPECT_TRUE(service->Pending().empty()) << row.what;
        app.BroadcastFocus(false);
        EXPECT_EQ(Scheduled(), row.expected) << row.what;
        for (const engine::Notification& n : service->Pending()) {
            EXPECT_EQ(n.channel, "game_channel0");
            // Only the daily reminder repeats, once a day; an interval of 0 marks the others as
            // going out once.
            EXPECT_EQ(n.repeatInterval, n.text.starts_with("Daily") ? engine::kTicksPerDay : 0) << n.text;
        }
        // Focus returns before the objects are destroyed, so the next row begins in the foreground
        // and its own loss of focus is a real change.
        app.BroadcastFocus(true);
        // The next start is a fresh run: the manager and the scheduler go with the world's objects.
        world.DestroyImmediate(manager->gameObject());
        world.DestroyImmediate(NotificationConsole::Instance()->gameObject());
    }
}

TEST_F(NotificationsTest, RemindersSurviveTripsToTheBackgroundAndRestartsKeepOneCopy) {
    // A second start has no evening reminder, which is why five are expected here and not six.
    starts = 2;
    GameNotificationsManager* manager = Start({2026, 5, 4, 10, 0, 0});
    ASSERT_EQ(manager->PendingNotifications().size(), 5u);
    app.BroadcastFocus(false);
    const auto before = service->Pending();
    ASSERT_EQ(before.size(), 5u);

    // One trip would not be enough: something lost on the first return would show only at the next
    // handover. The three minutes that pass in all stay far from the first reminder, at 9:00 the
    // next day, so none comes due meanwhile.
    for (int trip = 0; trip < 3; ++trip) {  // an alt-tab, a full-screen ad, ...
        clock->AdvanceSeconds(60);
        app.BroadcastFocus(true);
        app.RunFrame();
        EXPECT_EQ(manager->PendingNotifications().size(), 5u) << trip;
        for (const auto& pending : manager->PendingNotifications()) EXPECT_TRUE(pending->Reschedule);
        app.BroadcastFocus(false);
        const auto after = service->Pending();
        ASSERT_EQ(after.size(), before.size()) << trip;
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Identifier and time are compared position by position, so the order must hold as
            // well. The time staying equal shows that a trip does not push a reminder back by the
            // minute that went by.
            EXPECT_EQ(after[i].id, before[i].id);
            EXPECT_EQ(after[i].fireTime, before[i].fireTime);
        }
    }

    // The schedule built again the same day, then a focus gain that follows no loss (it must
    // not drop the queue for the saved file, gone here): one copy of each reminder.
    app.BroadcastFocus(true);
    // Building the schedule again has to replace the queued reminders. If it added to them, the
    // counts below would be 10.
    NotificationConsole::Instance()->LoadNotification();
    std::filesystem::remove(folder.Path() / "notifications.bin");
    app.BroadcastFocus(true);
    EXPECT_EQ(manager->PendingNotifications().size(), 5u);
    app.BroadcastFocus(false);
    EXPECT_EQ(service->Pending().size(), 5u);
}

// The serializer needs only a path and something that makes notifications, so this test does
// without the game world of the fixture.
TEST(NotificationsFile, RoundTripsAndRefusesEveryTruncationAndGarbage) {
    platform_test::TempFolder folder;
    const auto file = folder.Path() / "notifications.bin";
    DefaultSerializer serializer(file);
    NotificationMaker maker;

    auto first = std::make_shared<LocalGameNotification>("game_channel0");
    first->SetId(123456);
    first->SetTitle("Reward Time");
    first->SetBody(std::string(200, 'x') + " \xC3\xA9t\xC3\xA9");  // a two-byte length, UTF-8 text
    first->SetGroup("Quorvel");
    first->SetBadgeNumber(3);
    first->SetDeliveryTime(TicksFromCivil({2026, 3, 29, 9, 0, 0}));
    // Only the delivery time is set here, to cover the optional fields: an absent id and badge
    // must come back as absent and not as 0.
    auto second = std::make_shared<LocalGameNotification>("game_channel0");
    second->SetDeliveryTime(TicksFromCivil({2026, 4, 7, 21, 0, 0}));
    const std::vector<std::shared_ptr<PendingNotification>> list{std::make_shared<PendingNotification>(first),
                                                                 std::make_shared<PendingNotification>(second)};

    ASSERT_TRUE(serializer.Serialize(list));
    const std::string bytes = ReadFile(file);
    // The header takes 5 bytes: one, then a four-byte count. The bare second reminder takes 14;
    // the first needs 8 more for its id and badge, four bytes each, which makes 22 before any
    // text. Its texts add 11, 206 and 7. The body is 200 letters, a space and 5 bytes of UTF-8,
    // and since a length above 127 needs a second byte, 1 more is added.
    EXPECT_EQ(bytes.size(), 5u + (22u + 11 + 206 + 7 + 1) + 14u);
    // The temporary file must be gone once the finished one is in place.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "notifications.bin.tmp"));

    auto read = serializer.Deserialize(maker);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    const IGameNotification& a = *(*read)[0];
    EXPECT_EQ(a.Id(), 123456);
    EXPECT_EQ(a.Title(), "Reward Time");
    EXPECT_EQ(a.Body(), first->Body());
    EXPECT_EQ(a.Group(), "Quorvel");
    EXPECT_EQ(a.BadgeNumber(), 3);
    EXPECT_EQ(a.DeliveryTime(), first->DeliveryTime());
    const IGameNotification& b = *(*read)[1];
    EXPECT_EQ(b.Id(), std::nullopt);
    EXPECT_EQ(b.BadgeNumber(), std::nullopt);
    EXPECT_EQ(b.Title(), "");
    EXPECT_EQ(b.DeliveryTime(), second->DeliveryTime());

    // A list longer than the limit keeps the soonest.
    std::vector<std::shared_ptr<PendingNotification>> many;
    for (int i = 0; i < 70; ++i) {
        auto n = std::make_shared<LocalGameNotification>("game_channel0");
        // 37 and 70 share no factor, so the 70 delivery days are 0 to 69, each once but out of
        // order: 0, 37, 4 and so on. Keeping simply the first entries of the list would therefore
        // fail the checks below.
        n->SetDeliveryTime(TicksFromCivil({2026, 5, 1, 0, 0, 0}) + (i * 37 % 70) * engine::kTicksPerDay);
        many.push_back(std::make_shared<PendingNotification>(n));
    }
    ASSERT_TRUE(serializer.Serialize(many));
    auto kept = serializer.Deserialize(maker);
    ASSERT_TRUE(kept.has_value());
    ASSERT_EQ(kept->size(), DefaultSerializer::kMaxPending);
    EXPECT_EQ(kept->front()->DeliveryTime(), TicksFromCivil({2026, 5, 1, 0, 0, 0}));
    // Days 0 to 63 are kept and come back sorted, while days 64 to 69, the latest, are dropped.
    EXPECT_EQ(kept->back()->DeliveryTime(), TicksFromCivil({2026, 5, 1, 0, 0, 0}) + 63 * engine::kTicksPerDay);

    // No file reads as nothing; an empty list as an empty list.
    std::filesystem::remove(file);
    // A missing file gives no value, while a saved empty list gives a value that is empty. Callers
    // can tell the two apart.
    EXPECT_FALSE(DefaultSerializer(file).Deserialize(maker).has_value());
    ASSERT_TRUE(serializer.Serialize({}));
    EXPECT_EQ(ReadFile(file).size(), 5u);
    ASSERT_TRUE(serializer.Deserialize(maker).has_value());
    EXPECT_TRUE(serializer.Deserialize(maker)->empty());

    // Every cut of the good file is refused.
    engine::LogCapture capture;
    // The cuts run from an empty file to one byte short. At 5 + 247 = 252 bytes the first reminder
    // is whole, yet the count still promises two, so the reader must refuse the file and not
    // return the part it could read.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        WriteFile(file, bytes.substr(0, cut));
        EXPECT_FALSE(serializer.Deserialize(maker).has_value()) << "cut at " << cut;
    }
    // Garbage: counts and lengths that promise more than the file holds, bad flags, bad text.
    auto patched = [&](std::size_t at, std::string with) { return bytes.substr(0, at) + with + bytes.substr(at + with.size()); };
    const struct {
        const char* what;
        std::string bytes;
        const char* problem;
    } garbage[] = {
        {"a count of two billion", patched(1, "\xFF\xFF\xFF\x7F"), "count"},
        {"a negative count", patched(1, "\xFF\xFF\xFF\xFF"), "count"},
        {"a title longer than the file", patched(10, "\xFF\xFF\xFF\xFF\x07"), "title"},
        {"a length of more than five bytes", patched(10, "\xFF\xFF\xFF\xFF\xFF"), "title"},
        {"an id flag of 2", patched(5, "\x02"), "hasId"},
        {"a title that is no UTF-8", patched(11, "\xFF"), "UTF-8"},
        {"random bytes", std::string("\x00\x05\x00\x00\x00\x9A\x31\xFE\x00\xC4\x88\x01", 12), ""},
        {"a file bigger than any list", bytes + std::string(DefaultSerializer::kMaxFileBytes, 'x'), "bytes is more"},
    };
    for (const auto& g : garbage) {
        WriteFile(file, g.bytes);
        // Each refusal must log exactly one line, so the number of lines is taken before the read.
        // The assertion on it also protects the checks that follow, which look at the last line.
        const std::size_t lines = capture.Lines().size();
        EXPECT_FALSE(serializer.Deserialize(maker).has_value()) << g.what;
        ASSERT_EQ(capture.Lines().size(), lines + 1) << g.what;
        EXPECT_NE(capture.Lines().back().find(g.problem), std::string::npos) << capture.Lines().back();
        EXPECT_NE(capture.Lines().back().find("notifications.bin"), std::string::npos) << capture.Lines().back();
    }
}

// A garbled file, or a folder where the file should be: no saved reminders, and the start goes on.
class BrokenNotificationsFile : public NotificationsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BrokenNotificationsFile, MeansNoSavedRemindersNeverAFailedStart) {
    const auto file = folder.Path() / "notifications.bin";
    // A directory under the file's own name makes the path exist while it cannot be read as a
    // file.
    if (GetParam()) std::filesystem::create_directories(file);
    else WriteFile(file, "\x00\xFF\xFF\xFF\x7F garbage");
    // The capture starts before the game does, because the saved file is read during Start.
    engine::LogCapture capture;
    GameNotificationsManager* manager = Start({2026, 6, 1, 12, 0, 0});
    EXPECT_TRUE(manager->NotificationsInitialized());
    // With `starts` left at 1 and a start at noon, the full set is due: the five later reminders
    // and the one for this evening.
    EXPECT_EQ(manager->PendingNotifications().size(), 6u);
    EXPECT_TRUE(capture.Contains("notifications.bin"));
}

// Bool() runs the test once with false and once with true; true selects the folder.
INSTANTIATE_TEST_SUITE_P(GarbledOrAFolder, BrokenNotificationsFile, ::testing::Bool());

}  // namespace
