#pragma once
// Local notifications of the device, kept by the game itself: channels the app
// declares at start, notifications scheduled for a local wall time (optionally
// repeating), stored in notifications.json of the data folder (written to a
// temporary file, then renamed). Load() at start delivers the ones whose time
// passed while the game was away: each is logged ("[Notifications] delivered
// ...") and removed, or moved on by its repeat interval. A damaged file is set
// aside as notifications.json.corrupt and replaced by an empty list. The game keeps a few
// reminders: a file larger than kMaxFileBytes is set aside unread, and a list of more than
// kMaxPending is cut to the kMaxPending due first (one log line says so).
// Main thread only; the delivered callback runs inside Update().
#include "engine/platform/DataFolder.h"
#include "engine/time/Clock.h"

#include <functional>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
};

struct Notification {
    std::string id;
    std::string channel;
    std::string title;
    std::string text;
    Ticks fireTime = 0;        // local wall time
    Ticks repeatInterval = 0;  // 0: once
    bool operator==(const Notification&) const = default;
};

class LocalNotifications {
public:
    static constexpr std::string_view kFile = "notifications.json";
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
    static constexpr std::size_t kMaxPending = 1000;
    static constexpr std::string_view kCorruptFile = "notifications.json.corrupt";

    using DeliveredCallback = std::function<void(const Notification&)>;

    LocalNotifications(DataFolder folder, const Clock& clock);

    // Declares a channel; declaring an id again replaces it.
    void AddChannel(NotificationChannel channel);
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    // Reads the stored list (replacing what is pending) and delivers what is due.
    void Load();

    // Schedules, replacing a pending notification with the same id. Refused, with an
    // error line, for an empty id, an unknown channel or a a fire time or repeat interval out of range.
    bool Schedule(Notification notification);
    bool ScheduleAfter(Notification notification, double seconds);  // fire time = now + seconds
    bool Cancel(std::string_view id);
    void CancelAll();

    // Removes delivered notifications from the tray.
    bool Dismiss(std::string_view id);
    void DismissAll();

    std::vector<Notification> Pending() const;  // by fire time
    const std::vector<Notification>& Delivered() const { return delivered_; }

    void SetDeliveredCallback(DeliveredCallback callback) { onDelivered_ = std::move(callback); }

    // Delivers notifications that came due, and runs the callback for everything
    // delivered since the last Update (including those Load found).
    void Update(double unscaledDt);

private:
    void DeliverDue();
    void Save();
    void SetAside(const std::string& problem);

    DataFolder folder_;
    const Clock& clock_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> pending_;
    std::vector<Notification> delivered_;
    std::vector<Notification> toAnnounce_;
    DeliveredCallback onDelivered_;
};

}  // namespace engine
