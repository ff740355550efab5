/*
 * Abstracts a notification from the service behind it, so that the manager can queue, number, save
 * and restore it through one set of accessors. An empty optional means that the value is not set.
 */
#pragma once
// One local notification as the game builds it, whatever device service delivers it. Times
// are local-clock ticks.
#include "engine/time/Clock.h"

#include <optional>
#include <string>

namespace game {

class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    // May be empty until the manager queues the notification and derives an id; cancelling and
    // matching a delivery go by this value.
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    virtual std::string Subtitle() const = 0;
    virtual void SetSubtitle(std::string subtitle) = 0;
    virtual std::string Data() const = 0;
    virtual void SetData(std::string data) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> badge) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool autoCancel) = 0;
    // Without a time, the manager does not hold the notification back but passes it to the
    // platform at once.
    virtual std::optional<engine::Ticks> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<engine::Ticks> time) = 0;
    // Handed to the device service.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string icon) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string icon) = 0;
};

}  // namespace game
