#pragma once
// A notification the notification manager keeps until it is delivered, expires or is
// cancelled; Reschedule marks one scheduled again from the saved file.
#include <memory>

namespace game {

class IGameNotification;

class PendingNotification {
public:
    // A missing notification is refused with an error line; the record then holds none.
    explicit PendingNotification(std::shared_ptr<IGameNotification> notification);

    bool Reschedule = false;
    std::shared_ptr<IGameNotification> Notification;
};

}  // namespace game
