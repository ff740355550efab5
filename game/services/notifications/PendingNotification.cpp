/*
 * Tests the member for null and not the parameter, because the parameter has been moved from by
 * then and is empty.
 */
#include "game/services/notifications/PendingNotification.h"

#include "game/framework/console/Logs.h"
#include "game/services/notifications/IGameNotification.h"

namespace game {

PendingNotification::PendingNotification(std::shared_ptr<IGameNotification> notification)
    : Notification(std::move(notification)) {
    if (!Notification) Logs::LogError("[Notifications] PendingNotification: argument \"notification\" is missing");
}

}  // namespace game
