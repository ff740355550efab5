/*
 * Turns a fixed list of reminders into scheduled notifications. OnAwake hands the channels to the
 * manager and then rebuilds the schedule; each reminder method supplies only its key, texts, day
 * offset and hour to Queue, which builds the notification and passes it on. The manager is fetched
 * anew at each step, and without one nothing is queued.
 */
#include "game/services/notifications/NotificationConsole.h"

#include "engine/time/Time.h"
#include "game/services/notifications/GameNotificationChannel.h"
#include "game/services/notifications/GameNotificationsManager.h"
#include "game/services/notifications/IGameNotification.h"
#include "game/services/notifications/LocalGameNotification.h"
#include "game/services/ads/ServicesProfile.h"

#include <array>
#include <string>

namespace game {

void NotificationConsole::OnAwake() {
    // ChannelId is listed first; LocalNotificationsPlatform keeps the first channel it is given as
    // its default.
    const std::array<GameNotificationChannel, 3> channels{
        GameNotificationChannel(std::string(ChannelId), "Default Game Channel", "Generic notifications"),
        GameNotificationChannel(std::string(NewsChannelId), "News Channel", "News feed notifications"),
        GameNotificationChannel(std::string(ReminderChannelId), "Reminder Channel", "Reminder notifications"),
    };
    if (GameNotificationsManager* manager = GameNotificationsManager::Instance()) manager->Initialize(channels);
    LoadNotification();
}

void NotificationConsole::LoadNotification() {
    GameNotificationsManager* manager = GameNotificationsManager::Instance();
    if (manager == nullptr) return;
    // Clearing has to come before queueing: done afterwards, it would remove the reminders just
    // added.
    manager->CancelAllNotifications();
    manager->DismissAllNotifications();
    NotificationRewards_Daily();
    NotificationHiThere_Play();
    NotificationHey();
    NotificationEmergency();
    NotificationHiThereComeBack();
    if (ServicesProfile::TimeOpenGame() == 1) NotificationHiThere_Zentrix();
}

// Drops the time of day from now and counts in whole days, so month ends need no special care: 27
// February 2026 15:30 with days 3 and hour 21 gives 2 March 21:00. With days 0 the result can be
// earlier than now.
engine::Ticks NotificationConsole::DayAt(engine::Ticks now, int days, int hour) {
    const engine::CivilTime today = engine::CivilFromTicks(now);
    const std::int64_t day = engine::DaysFromCivil(today.year, today.month, today.day) + days;
    return day * engine::kTicksPerDay + static_cast<engine::Ticks>(hour) * 3600 * engine::kTicksPerSecond;
}

void NotificationConsole::Queue(std::string_view idText, std::string_view title, std::string_view body, int days,
                                int hour, bool daily) {
    GameNotificationsManager* manager = GameNotificationsManager::Instance();
    if (manager == nullptr) return;
    std::shared_ptr<IGameNotification> n = manager->CreateNotification();
    if (!n) return;
    // The id comes from the key text and not from a counter, so two reminders that are to be
    // pending together need different keys.
    n->SetId(GameNotificationsManager::StableHash(idText));
    n->SetTitle(std::string(title));
    n->SetBody(std::string(body));
    n->SetGroup(std::string(Group));
    n->SetSmallIcon(std::string(SmallIcon));
    n->SetLargeIcon(std::string(LargeIcon));
    n->SetDeliveryTime(DayAt(world().time().Now(), days, hour));
    if (daily) {
        // The repeat interval is set through the concrete type; a notification of another type is
        // still scheduled, but without a repeat.
        if (auto* local = dynamic_cast<LocalGameNotification*>(n.get())) local->SetRepeatInterval(engine::kTicksPerDay);
    }
    manager->ScheduleNotification(n);
}

void NotificationConsole::NotificationRewards_Daily() {
    Queue("txt_notifications2", "Reward Time", "Daily Login Reward is ready!", 1, 9, true);
}

void NotificationConsole::NotificationHiThere_Play() {
    Queue("txt_notifications3", "Hi there,", "There are so many levels to beat! Come and play!", 3, 21, false);
}

void NotificationConsole::NotificationHey() {
    Queue("txt_notifications6", "Hey!", "You are missing out lots of new stuff on Zentrix. Come and play now!", 5, 21,
          false);
}

void NotificationConsole::NotificationEmergency() {
    Queue("txt_notifications7", "Emergency!!!", "We need you today. Let's get back and clear our skies!!!", 7, 21,
          false);
}

void NotificationConsole::NotificationHiThereComeBack() {
    Queue("txt_notifications8", "Hi there,", "We haven't heard you for a while. Come back and fly now? We miss you.",
          10, 21, false);
}

void NotificationConsole::NotificationHiThere_Zentrix() {
    Queue("txt_notifications4", "Hi there,", "Come and claim your rewards!", 0, 20, false);
}

void NotificationConsole::NotificationReward_Claim() {
    Queue("txt_notifications5", "Hi there,", "Come and claim your rewards!", 0, 12, false);
}

}  // namespace game
