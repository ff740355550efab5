#pragma once
// The game's local notifications between the game and the device service: channels, new
// notifications, and a queue of pending ones that (in the queue modes) reaches the service only
// when the game goes to the background. Going to the background also saves the scheduled ones
// to "notifications.bin"; coming back cancels what the service holds and schedules the saved
// future ones again, so a trip to the background keeps the game's reminders.
//
//     auto* manager = GameNotificationsManager::Instance();
//     manager->Initialize(channels);                    // once; the first channel is the default
//     auto n = manager->CreateNotification();
//     n->SetTitle("Reward Time"); n->SetDeliveryTime(tomorrowNine);
//     manager->ScheduleNotification(n);
//
// Calls before Initialize log "Must call Initialize() first." and do nothing. Times are ticks of
// the world's local clock. Main thread only.
#include "game/framework/events/MulticastEvent.h"
#include "game/framework/helpers/SingletonFreeAlive.h"
#include "game/services/notifications/GameNotificationChannel.h"

#include "engine/time/Clock.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace game {

class IGameNotification;
class IGameNotificationsPlatform;
class IPendingNotificationsSerializer;
class PendingNotification;

class GameNotificationsManager : public SingletonFreeAlive<GameNotificationsManager> {
public:
    enum class OperatingMode : std::uint32_t {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        QueueAndClear = 3,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = 7,
    };
    using PendingEvent = MulticastEvent<std::shared_ptr<PendingNotification>>;

    static constexpr std::string_view DefaultFilename = "notifications.bin";
    // Seconds: a notification due sooner is not handed over when the game goes to the background.
    static constexpr double MinimumNotificationTime = 2.0;

    GameNotificationsManager();
    ~GameNotificationsManager() override;

    OperatingMode Mode() const { return mode_; }
    void SetMode(OperatingMode mode) { mode_ = mode; }
    bool AutoBadging() const { return autoBadging_; }
    void SetAutoBadging(bool on) { autoBadging_ = on; }

    PendingEvent& LocalNotificationDelivered() { return delivered_; }
    PendingEvent& LocalNotificationExpired() { return expired_; }

    // Set before Initialize to replace the device platform or the file (tests, tools).
    void SetPlatform(std::unique_ptr<IGameNotificationsPlatform> platform);
    void SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer);
    IGameNotificationsPlatform* Platform() const { return platform_.get(); }
    IPendingNotificationsSerializer* Serializer() const { return serializer_.get(); }
    const std::vector<std::shared_ptr<PendingNotification>>& PendingNotifications() const { return pending_; }
    bool NotificationsInitialized() const { return initialized_; }
    bool InForeground() const { return inForeground_; }

    // False (logged) when already initialised.
    bool Initialize(std::span<const GameNotificationChannel> channels);
    std::shared_ptr<IGameNotification> CreateNotification();
    std::shared_ptr<PendingNotification> ScheduleNotification(const std::shared_ptr<IGameNotification>& notification);
    void CancelNotification(int id);
    void DismissNotification(int id);
    void CancelAllNotifications();
    void DismissAllNotifications();
    std::shared_ptr<IGameNotification> GetLastNotification();

    void OnApplicationFocus(bool hasFocus) override;
    void OnForegrounding();
    void OnNotificationReceived(const std::shared_ptr<IGameNotification>& notification);

    void Update() override;
    void OnDestroy() override;

    // A 32-bit string hash that is the same in every run, made non-negative (notification ids).
    static int StableHash(std::string_view text);

protected:
    void OnAwake() override {}

private:
    bool Has(OperatingMode flag) const;
    bool Ready(std::string_view operation) const;
    void OnBackgrounding();
    engine::Ticks Now() const;

    OperatingMode mode_ = OperatingMode::QueueClearAndReschedule;
    bool autoBadging_ = true;
    PendingEvent delivered_;
    PendingEvent expired_;
    std::unique_ptr<IGameNotificationsPlatform> platform_;
    std::unique_ptr<IPendingNotificationsSerializer> serializer_;
    std::vector<std::shared_ptr<PendingNotification>> pending_;
    bool initialized_ = false;
    bool inForeground_ = true;
};

}  // namespace game
