#pragma once
// The come-back reminders. At every start it registers the game's three notification channels
// with the notification manager, throws away every reminder an earlier run left with the
// device, and queues the fixed schedule: the daily reward reminder (tomorrow 09:00, every day),
// four reminders over the next ten days (21:00 on days 3, 5, 7 and 10) and, on the very first
// start only, one for 20:00 today. Times are calendar times of the local day the schedule is
// built on, so 09:00 stays 09:00 across a daylight-saving change. Lives with its scene.
#include "game/framework/helpers/SingletonFree.h"

#include "engine/time/Clock.h"

#include <string_view>

namespace game {

class NotificationConsole : public SingletonFree<NotificationConsole> {
public:
    static constexpr std::string_view ChannelId = "game_channel0";
    static constexpr std::string_view ReminderChannelId = "reminder_channel1";
    static constexpr std::string_view NewsChannelId = "news_channel2";
    static constexpr std::string_view Group = "Quorvel";
    static constexpr std::string_view SmallIcon = "icon_default_small";
    static constexpr std::string_view LargeIcon = "icon_default_large";

    // Rebuilds the schedule.
    void LoadNotification();

    void NotificationRewards_Daily();
    void NotificationHiThere_Play();
    void NotificationHey();
    void NotificationEmergency();
    void NotificationHiThereComeBack();
    void NotificationHiThere_Zentrix();
    void NotificationReward_Claim();

    // Local ticks of `days` after the local date of `now`, at `hour`:00.
    static engine::Ticks DayAt(engine::Ticks now, int days, int hour);

protected:
    void OnAwake() override;

private:
    void Queue(std::string_view idText, std::string_view title, std::string_view body, int days, int hour,
               bool daily);
};

}  // namespace game
