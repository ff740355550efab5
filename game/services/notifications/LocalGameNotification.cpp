/*
 * Holds the accessors that do more than copy a field: the badge getter translates a marker value,
 * and the two time setters refuse an empty argument.
 */
#include "game/services/notifications/LocalGameNotification.h"

#include "game/framework/console/Logs.h"

namespace game {

std::optional<int> LocalGameNotification::BadgeNumber() const {
    // SetBadgeNumber stores -1 for an empty badge, so 0 remains a real badge value.
    if (number_ == -1) return std::nullopt;
    return number_;
}

void LocalGameNotification::SetDeliveryTime(std::optional<engine::Ticks> time) {
    if (!time) {
        Logs::LogError("[Notifications] DeliveryTime: argument \"value\" is missing; the time is kept");
        return;
    }
    fireTime_ = time;
}

void LocalGameNotification::SetRepeatInterval(std::optional<engine::Ticks> interval) {
    if (!interval) {
        Logs::LogError("[Notifications] RepeatInterval: argument \"value\" is missing; the interval is kept");
        return;
    }
    repeat_ = interval;
}

}  // namespace game
