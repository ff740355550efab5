/*
 * Bridges the game's notification objects and the engine's device service. Outgoing calls turn a
 * LocalGameNotification into an engine::Notification and integer ids into decimal text; the
 * delivery callback runs the same mapping backwards, keeps the result as the last notification and
 * raises the received event. The service is either borrowed or owned, but all later calls go
 * through service_, so they need not know which. Channels should be registered before
 * notifications are created, because new ones start on DefaultChannelId.
 */
#include "game/services/notifications/LocalNotificationsPlatform.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/time/Time.h"
#include "game/framework/console/Logs.h"
#include "game/services/notifications/GameNotificationChannel.h"
#include "game/services/notifications/LocalGameNotification.h"

#include <charconv>
#include <limits>
#include <string>

namespace game {

// The running world's wall clock, read at every call (tests move it).
class LocalNotificationsPlatform::WorldClock final : public engine::Clock {
public:
    engine::Ticks Now() const override { return Current().Now(); }
    engine::Ticks UtcNow() const override { return Current().UtcNow(); }

private:
    // The world is looked up on each read instead of being stored, so this clock holds no pointer
    // that could dangle when a world ends.
    static const engine::Clock& Current() {
        static const engine::SystemClock device;  // stateless; used when no world runs
        engine::World* world = engine::World::TryCurrent();
        return world ? world->time().clock() : static_cast<const engine::Clock&>(device);
    }
};

namespace {

// Accepts only text that is an int from end to end: "12" gives 12, while "", "12a" and a number
// too large for int give nullopt.
std::optional<int> ParseId(const std::string& text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character it can't use without reporting an error, so the end
    // pointer has to be compared as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// NoSound and None share Low, so the two styles can't be told apart once a channel is registered.
engine::NotificationImportance ImportanceOf(GameNotificationChannel::NotificationStyle style) {
    switch (style) {
        case GameNotificationChannel::NotificationStyle::Popup: return engine::NotificationImportance::High;
        case GameNotificationChannel::NotificationStyle::Default: return engine::NotificationImportance::Default;
        case GameNotificationChannel::NotificationStyle::NoSound:
        case GameNotificationChannel::NotificationStyle::None: return engine::NotificationImportance::Low;
    }
    // Reached only by a value outside the named enumerators, such as one cast from an integer.
    return engine::NotificationImportance::Default;
}

}  // namespace

LocalNotificationsPlatform::LocalNotificationsPlatform(engine::LocalNotifications& service) : service_(&service) {
    service_->SetDeliveredCallback([this](const engine::Notification& n) { Delivered(n); });
}

// owned_ is declared before service_, so it is already filled when owned_.get() runs; swapping the
// two members would break this.
LocalNotificationsPlatform::LocalNotificationsPlatform(std::unique_ptr<engine::LocalNotifications> service)
    : owned_(std::move(service)), service_(owned_.get()) {
    service_->SetDeliveredCallback([this](const engine::Notification& n) { Delivered(n); });
}

// The callback captures this, and a borrowed service lives on after the platform, so it is cleared
// here to stop a later delivery from calling a destroyed object.
LocalNotificationsPlatform::~LocalNotificationsPlatform() { service_->SetDeliveredCallback({}); }

std::unique_ptr<LocalNotificationsPlatform> LocalNotificationsPlatform::ForCurrentWorld() {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) return nullptr;
    if (auto* service = world->services().Get<engine::LocalNotifications>())
        return std::make_unique<LocalNotificationsPlatform>(*service);
    const engine::DataFolder* folder = world->services().Get<engine::DataFolder>();
    if (folder == nullptr) {
        Logs::LogError("[Notifications] No data folder in this run: local notifications are off");
        return nullptr;
    }
    auto clock = std::make_unique<WorldClock>();
    auto service = std::make_unique<engine::LocalNotifications>(*folder, *clock);
    // Loading comes before the platform exists, so Delivered can't be called while the saved state
    // is read.
    service->Load();
    auto platform = std::make_unique<LocalNotificationsPlatform>(std::move(service));
    // Moving the unique_ptr leaves the clock at the same address, so the reference given to the
    // service stays valid. Members are destroyed in reverse order, so owned_ goes before the clock
    // it reads.
    platform->clock_ = std::move(clock);
    return platform;
}

void LocalNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    // An empty DefaultChannelId means none is chosen yet; a value assigned from outside beforehand
    // is kept.
    if (DefaultChannelId.empty()) DefaultChannelId = channel.Id;
    service_->AddChannel({channel.Id, channel.Name, ImportanceOf(channel.Style), channel.Description});
}

std::shared_ptr<IGameNotification> LocalNotificationsPlatform::CreateNotification() {
    return std::make_shared<LocalGameNotification>(DefaultChannelId);
}

// Only id, channel, title, text, repeat interval and time are passed to the service. A group or
// icon set on the notification does not travel with it.
void LocalNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) {
    if (!notification) {
        Logs::LogError("[Notifications] ScheduleNotification: argument \"gameNotification\" is missing");
        return;
    }
    auto* local = dynamic_cast<LocalGameNotification*>(notification.get());
    if (local == nullptr) {
        Logs::LogError("Notification provided to ScheduleNotification isn't a LocalGameNotification.");
        return;
    }
    // The chosen id is written back to the caller's object, which can then be used to cancel or
    // dismiss it.
    if (!local->Id()) local->SetId(NextFreeId());
    engine::Notification sent;
    sent.id = std::to_string(*local->Id());
    sent.channel = local->DeliveredChannel;
    sent.title = local->Title();
    sent.text = local->Body();
    // Zero stands for no repeat; Delivered reads it the same way with its > 0 test.
    sent.repeatInterval = local->RepeatInterval().value_or(0);
    bool taken = false;
    if (local->DeliveryTime()) {
        sent.fireTime = *local->DeliveryTime();
        taken = service_->Schedule(std::move(sent));
    } else {
        taken = service_->ScheduleAfter(std::move(sent), 0.0);  // no time: now
    }
    // A refused notification is not marked as scheduled, though it keeps an id assigned above.
    if (taken) local->OnScheduled();
}

// Gives one more than the highest positive numeric id pending, or 1 when there is none. Pending
// "3", "x" and "7" give 8: "x" is skipped and gaps are not reused. Ids already delivered count
// only if the service still lists them as pending.
int LocalNotificationsPlatform::NextFreeId() const {
    int next = 1;
    for (const engine::Notification& n : service_->Pending()) {
        // The largest int is passed over because adding 1 to it would overflow.
        if (auto id = ParseId(n.id); id && *id >= next && *id < std::numeric_limits<int>::max()) next = *id + 1;
    }
    return next;
}

void LocalNotificationsPlatform::CancelNotification(int id) { service_->Cancel(std::to_string(id)); }

void LocalNotificationsPlatform::DismissNotification(int id) { service_->Dismiss(std::to_string(id)); }

void LocalNotificationsPlatform::CancelAllScheduledNotifications() { service_->CancelAll(); }

void LocalNotificationsPlatform::DismissAllDisplayedNotifications() { service_->DismissAll(); }

void LocalNotificationsPlatform::Update(double unscaledDt) { service_->Update(unscaledDt); }

void LocalNotificationsPlatform::Delivered(const engine::Notification& delivered) {
    auto notification = std::make_shared<LocalGameNotification>(delivered.channel);
    // An id that isn't a whole int arrives as nullopt, so handlers must not assume that one is
    // set.
    notification->SetId(ParseId(delivered.id));
    notification->SetTitle(delivered.title);
    notification->SetBody(delivered.text);
    notification->SetDeliveryTime(delivered.fireTime);
    if (delivered.repeatInterval > 0) notification->SetRepeatInterval(delivered.repeatInterval);
    notification->OnScheduled();
    // Stored before the event is raised, so a handler that calls GetLastNotification gets this
    // delivery and not the previous one.
    last_ = notification;
    received_.Invoke(last_);
}

}  // namespace game
