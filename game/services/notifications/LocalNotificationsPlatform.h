#pragma once
// The notification manager's platform over this program's device service
// (engine::LocalNotifications): channels, scheduling under the game's integer ids (as text),
// cancelling, dismissing and the delivery callback. The service is the running world's when it
// has one, else owned here (kept in the data folder, on the world's clock).
#include "game/services/notifications/IGameNotificationsPlatform.h"

#include <memory>
#include <string>

namespace engine {
class LocalNotifications;
struct Notification;
}  // namespace engine

namespace game {

struct GameNotificationChannel;

class LocalNotificationsPlatform : public IGameNotificationsPlatform {
public:
    // Uses a service owned elsewhere (it must outlive the platform).
    explicit LocalNotificationsPlatform(engine::LocalNotifications& service);
    // Owns the service.
    explicit LocalNotificationsPlatform(std::unique_ptr<engine::LocalNotifications> service);
    // The running world's service, else one of its own in the world's data folder; nullptr
    // (logged) when the world has neither.
    static std::unique_ptr<LocalNotificationsPlatform> ForCurrentWorld();
    ~LocalNotificationsPlatform() override;
    LocalNotificationsPlatform(const LocalNotificationsPlatform&) = delete;
    LocalNotificationsPlatform& operator=(const LocalNotificationsPlatform&) = delete;

    // The first channel registered.
    std::string DefaultChannelId;
    void RegisterChannel(const GameNotificationChannel& channel) override;

    ReceivedEvent& NotificationReceived() override { return received_; }
    std::shared_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) override;
    void CancelNotification(int id) override;
    void DismissNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    std::shared_ptr<IGameNotification> GetLastNotification() override { return last_; }
    void OnForeground() override {}
    void OnBackground() override {}
    void Update(double unscaledDt) override;

    engine::LocalNotifications& service() { return *service_; }

private:
    class WorldClock;

    void Delivered(const engine::Notification& delivered);
    int NextFreeId() const;

    std::unique_ptr<WorldClock> clock_;  // declared before owned_: the owned service reads it
    std::unique_ptr<engine::LocalNotifications> owned_;
    engine::LocalNotifications* service_;
    ReceivedEvent received_;
    std::shared_ptr<IGameNotification> last_;
};

}  // namespace game
