#pragma once
// The device's local-notification service as the notification manager uses it.
#include "game/framework/events/MulticastEvent.h"

#include <memory>

namespace game {

class IGameNotification;
struct GameNotificationChannel;

class IGameNotificationsPlatform {
public:
    using ReceivedEvent = MulticastEvent<std::shared_ptr<IGameNotification>>;

    virtual ~IGameNotificationsPlatform() = default;

    // A notification was delivered while the game runs.
    virtual ReceivedEvent& NotificationReceived() = 0;
    // Declares a channel with the device; the first one is the default of new notifications.
    virtual void RegisterChannel(const GameNotificationChannel& channel) = 0;
    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    // The notification that opened the game, if any.
    virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    // Lets the service deliver what came due (real seconds of the frame).
    virtual void Update(double /*unscaledDt*/) {}
};

}  // namespace game
