#pragma once
// A notification of the device service of this program (engine::LocalNotifications): what it
// delivers (title, body, time, repeat, channel) plus what the game keeps about it. Subtitles
// are not shown on this service: Subtitle reads empty and ignores writes. A delivery time or
// repeat interval cannot be cleared once set (refused with an error line).
#include "game/services/notifications/IGameNotification.h"

namespace game {

class LocalGameNotification : public IGameNotification {
public:
    LocalGameNotification() = default;
    explicit LocalGameNotification(std::string deliveredChannel) : DeliveredChannel(std::move(deliveredChannel)) {}

    // The channel it is sent on.
    std::string DeliveredChannel;

    std::optional<int> Id() const override { return id_; }
    void SetId(std::optional<int> id) override { id_ = id; }
    std::string Title() const override { return title_; }
    void SetTitle(std::string title) override { title_ = std::move(title); }
    std::string Body() const override { return body_; }
    void SetBody(std::string body) override { body_ = std::move(body); }
    std::string Subtitle() const override { return {}; }
    void SetSubtitle(std::string) override {}
    std::string Data() const override { return data_; }
    void SetData(std::string data) override { data_ = std::move(data); }
    std::string Group() const override { return group_; }
    void SetGroup(std::string group) override { group_ = std::move(group); }
    std::optional<int> BadgeNumber() const override;
    void SetBadgeNumber(std::optional<int> badge) override { number_ = badge.value_or(-1); }
    bool ShouldAutoCancel() const override { return autoCancel_; }
    void SetShouldAutoCancel(bool autoCancel) override { autoCancel_ = autoCancel; }
    std::optional<engine::Ticks> DeliveryTime() const override { return fireTime_; }
    void SetDeliveryTime(std::optional<engine::Ticks> time) override;
    bool Scheduled() const override { return scheduled_; }
    std::string SmallIcon() const override { return smallIcon_; }
    void SetSmallIcon(std::string icon) override { smallIcon_ = std::move(icon); }
    std::string LargeIcon() const override { return largeIcon_; }
    void SetLargeIcon(std::string icon) override { largeIcon_ = std::move(icon); }

    std::optional<engine::Ticks> RepeatInterval() const { return repeat_; }
    void SetRepeatInterval(std::optional<engine::Ticks> interval);

    // The service has taken it.
    void OnScheduled() { scheduled_ = true; }

private:
    std::optional<int> id_;
    std::string title_;
    std::string body_;
    std::string data_;
    std::string group_;
    int number_ = -1;  // -1: no badge
    bool autoCancel_ = false;
    std::optional<engine::Ticks> fireTime_;
    std::optional<engine::Ticks> repeat_;
    bool scheduled_ = false;
    std::string smallIcon_;
    std::string largeIcon_;
};

}  // namespace game
