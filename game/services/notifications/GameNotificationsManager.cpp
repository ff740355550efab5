/*
 * Moves notifications between a pending list, the platform and a saved file as the game gains and
 * loses focus. Initialize sets up the platform and serializer, then runs the same restore as a
 * return to the foreground. While the game runs, entries leave the list by being cancelled,
 * reported as delivered or found expired in Update. Losing focus hands the queued ones to the
 * platform and saves a selection, from which the list is rebuilt on return. The mode flags decide
 * at each of these points whether to queue, clear or reschedule.
 */
#include "game/services/notifications/GameNotificationsManager.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/platform/DataFolder.h"
#include "engine/time/Time.h"
#include "game/framework/console/Logs.h"
#include "game/services/notifications/DefaultSerializer.h"
#include "game/services/notifications/IGameNotification.h"
#include "game/services/notifications/IGameNotificationsPlatform.h"
#include "game/services/notifications/LocalNotificationsPlatform.h"
#include "game/services/notifications/PendingNotification.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

// Defined here because the header only forward-declares the platform and serializer types, and
// destroying a unique_ptr needs the complete type.
GameNotificationsManager::GameNotificationsManager() = default;
GameNotificationsManager::~GameNotificationsManager() = default;

int GameNotificationsManager::StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : text) {
        // The cast to an unsigned byte keeps the result the same whether char is signed or not.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    // Clearing the top bit keeps the id non-negative: empty text gives 2166136261 - 2147483648 =
    // 18652613.
    return static_cast<int>(hash & 0x7FFFFFFFu);
}

// True when the mode shares a bit with the flag: mode 7 contains Queue (1), mode 2 does not. Pass
// single-bit flags, since a combined one would match on any of its bits.
bool GameNotificationsManager::Has(OperatingMode flag) const {
    return (static_cast<std::uint32_t>(mode_) & static_cast<std::uint32_t>(flag)) != 0;
}

bool GameNotificationsManager::Ready(std::string_view operation) const {
    if (initialized_) return true;
    Logs::LogErrorFormat("[Notifications] {0}: Must call Initialize() first.", operation);
    return false;
}

engine::Ticks GameNotificationsManager::Now() const { return world().time().Now(); }

// Initialize subscribes to the platform held at that moment, so one set afterwards would not
// report its deliveries here.
void GameNotificationsManager::SetPlatform(std::unique_ptr<IGameNotificationsPlatform> platform) {
    platform_ = std::move(platform);
}

void GameNotificationsManager::SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer) {
    serializer_ = std::move(serializer);
}

bool GameNotificationsManager::Initialize(std::span<const GameNotificationChannel> channels) {
    if (initialized_) {
        Logs::LogError("[Notifications] NotificationsManager already initialized.");
        return false;
    }
    // Set before OnForegrounding runs below, because restoring goes through ScheduleNotification,
    // which refuses to work until this is true.
    initialized_ = true;
    if (!platform_) platform_ = LocalNotificationsPlatform::ForCurrentWorld();
    if (platform_) {
        for (const GameNotificationChannel& channel : channels) platform_->RegisterChannel(channel);
        platform_->NotificationReceived().Add(this, &GameNotificationsManager::OnNotificationReceived);
    }
    pending_.clear();
    // A serializer set beforehand wins. Without a data folder or a file path it stays null, and
    // pending notifications are neither saved nor restored.
    if (!serializer_) {
        if (const auto* folder = world().services().Get<engine::DataFolder>()) {
            if (auto file = folder->File(DefaultFilename)) serializer_ = std::make_unique<DefaultSerializer>(*file);
        }
    }
    OnForegrounding();
    return true;
}

std::shared_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    if (!Ready("CreateNotification") || !platform_) return nullptr;
    return platform_->CreateNotification();
}

std::shared_ptr<PendingNotification> GameNotificationsManager::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& notification) {
    if (!Ready("ScheduleNotification") || !notification || !platform_) return nullptr;
    // Only a notification with a delivery time is held back in the queue modes; one without a time
    // goes to the platform at once. Both kinds are then added to the pending list.
    if (Has(OperatingMode::Queue) && notification->DeliveryTime()) {
        if (!notification->Id()) {
            const engine::Ticks now = Now();
            const engine::CivilTime t = engine::CivilFromTicks(now);
            const auto fraction = (now % engine::kTicksPerSecond) / 10;  // millionths of a second
            // The id is hashed from the local time of queuing, with two digits per part and six
            // for the fraction: 5 March 2024, 07:08:09.25 gives "240305070809250000". An id
            // already set by the caller is kept.
            notification->SetId(StableHash(fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}{:06}", t.year % 100, t.month,
                                                       t.day, t.hour, t.minute, t.second, fraction)));
        }
    } else {
        platform_->ScheduleNotification(notification);
    }
    auto pending = std::make_shared<PendingNotification>(notification);
    pending_.push_back(pending);
    return pending;
}

void GameNotificationsManager::CancelNotification(int id) {
    if (!Ready("CancelNotification") || !platform_) return;
    // The platform is told even if the notification is still only queued here; the first pending
    // entry with the same id is then removed. An entry without an id does not match.
    platform_->CancelNotification(id);
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [id](const auto& p) { return p->Notification && p->Notification->Id() == id; });
    if (it != pending_.end()) pending_.erase(it);
}

// Concerns displayed notifications only, so the pending list is left alone.
void GameNotificationsManager::DismissNotification(int id) {
    if (!Ready("DismissNotification") || !platform_) return;
    platform_->DismissNotification(id);
}

void GameNotificationsManager::CancelAllNotifications() {
    if (!Ready("CancelAllNotifications") || !platform_) return;
    platform_->CancelAllScheduledNotifications();
    pending_.clear();
}

void GameNotificationsManager::DismissAllNotifications() {
    if (!Ready("DismissAllNotifications") || !platform_) return;
    platform_->DismissAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> GameNotificationsManager::GetLastNotification() {
    if (!Ready("GetLastNotification") || !platform_) return nullptr;
    return platform_->GetLastNotification();
}

void GameNotificationsManager::Update() {
    // The platform runs first: what it reports as delivered during this call leaves the pending
    // list before the expiry pass and is not also reported as expired.
    if (platform_) platform_->Update(time().unscaledDeltaTime());
    if (pending_.empty() || !Has(OperatingMode::Queue)) return;
    const engine::Ticks now = Now();
    // Walking backwards means an erase shifts only entries already checked. One due exactly now
    // stays until a later frame.
    for (std::size_t i = pending_.size(); i-- > 0;) {
        const auto& n = pending_[i]->Notification;
        if (!n || !n->DeliveryTime() || *n->DeliveryTime() >= now) continue;
        // This copy keeps the entry alive for the handlers after the erase.
        std::shared_ptr<PendingNotification> expired = pending_[i];
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        expired_.Invoke(expired);
    }
}

void GameNotificationsManager::OnApplicationFocus(bool hasFocus) {
    // OnBackgrounding uses the platform without a null check and relies on this test.
    if (!initialized_ || !platform_) return;
    // Only a change counts: a focus gain while in the foreground is no return from anywhere and
    // must not drop the queue.
    if (hasFocus == inForeground_) return;
    if (hasFocus) {
        inForeground_ = true;
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

void GameNotificationsManager::OnBackgrounding() {
    inForeground_ = false;
    platform_->OnBackground();
    if (Has(OperatingMode::Queue)) {
        // With the two-second minimum, an unscheduled notification due in 1.5 seconds is dropped
        // and one due in exactly 2 is kept. This comes before numbering so that dropped entries
        // use up no badge number.
        const engine::Ticks soonest = Now() + static_cast<engine::Ticks>(MinimumNotificationTime * engine::kTicksPerSecond);
        for (std::size_t i = pending_.size(); i-- > 0;) {
            const auto& n = pending_[i]->Notification;
            if (n && !n->Scheduled() && n->DeliveryTime() && *n->DeliveryTime() < soonest)
                pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        const bool anyBadge = std::any_of(pending_.begin(), pending_.end(), [](const auto& p) {
            return p->Notification && p->Notification->BadgeNumber().has_value();
        });
        // One badge set by the game among the pending entries turns automatic numbering off for
        // all of them.
        const bool numbered = !anyBadge && autoBadging_;
        if (numbered) {
            // Sorted by time so that badges count up in delivery order: entries due at 9:00 and
            // 12:00 get 1 and 2. Equal times keep their queue order.
            std::stable_sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
                const auto ta = a->Notification ? a->Notification->DeliveryTime() : std::nullopt;
                const auto tb = b->Notification ? b->Notification->DeliveryTime() : std::nullopt;
                if (ta && tb) return *ta < *tb;
                return ta.has_value() && !tb.has_value();  // those without a time go last
            });
            int badge = 1;
            for (const auto& p : pending_) {
                if (p->Notification && !p->Notification->Scheduled() && p->Notification->DeliveryTime())
                    p->Notification->SetBadgeNumber(badge++);
            }
        }
        // Must follow the numbering, so that the platform is handed notifications that already
        // carry their badge.
        for (std::size_t i = pending_.size(); i-- > 0;) {
            const auto& n = pending_[i]->Notification;
            if (n && !n->Scheduled()) platform_->ScheduleNotification(n);
        }
        // Automatic numbers are removed before saving. Otherwise they would be restored as if the
        // game had set them, and would switch numbering off next time. No badge of the game's is
        // lost, since numbering ran only when there was none.
        if (numbered) {
            for (const auto& p : pending_) {
                if (p->Notification && p->Notification->DeliveryTime()) p->Notification->SetBadgeNumber(std::nullopt);
            }
        }
    }

    // What comes back when the game returns: every scheduled notification with a time (so the
    // game's reminders outlive the clearing of the service on return), or, without clearing,
    // every scheduled one.
    std::vector<std::shared_ptr<PendingNotification>> saved;
    if (Has(OperatingMode::ClearOnForegrounding)) {
        if (Has(OperatingMode::RescheduleAfterClearing)) {
            for (const auto& p : pending_) {
                if (p->Notification && p->Notification->Scheduled() && p->Notification->DeliveryTime())
                    saved.push_back(p);
            }
        }
    } else {
        for (const auto& p : pending_) {
            if (p->Notification && p->Notification->Scheduled()) saved.push_back(p);
        }
    }
    if (serializer_) serializer_->Serialize(saved);
}

void GameNotificationsManager::OnForegrounding() {
    // The list is rebuilt from the saved file alone, so entries that were not saved end here.
    pending_.clear();
    if (platform_) platform_->OnForeground();
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> read;
    if (serializer_ && platform_) read = serializer_->Deserialize(*platform_);
    const engine::Ticks now = Now();
    // Strictly later than now: what came due while the game was away is not restored.
    auto future = [now](const std::shared_ptr<IGameNotification>& n) {
        return n && n->DeliveryTime() && *n->DeliveryTime() > now;
    };
    if (Has(OperatingMode::ClearOnForegrounding)) {
        if (platform_) platform_->CancelAllScheduledNotifications();
        if (read && Has(OperatingMode::RescheduleAfterClearing)) {
            for (const auto& n : *read) {
                if (!future(n)) continue;
                // Goes through the normal scheduling path, so in the queue modes a restored
                // notification waits here again until the next loss of focus.
                if (auto pending = ScheduleNotification(n)) pending->Reschedule = true;
            }
        }
    } else if (read) {
        for (const auto& n : *read) {
            // The platform was not cleared in this mode, so the entry is only tracked again and
            // not handed over a second time.
            if (future(n)) pending_.push_back(std::make_shared<PendingNotification>(n));
        }
    }
}

void GameNotificationsManager::OnNotificationReceived(const std::shared_ptr<IGameNotification>& notification) {
    if (!inForeground_ || !notification) return;
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) {
        return p->Notification && p->Notification->Id() == notification->Id();
    });
    if (it == pending_.end()) return;
    // Copied before the erase, which destroys the list's own pointer; handlers then see a list
    // without this entry.
    std::shared_ptr<PendingNotification> found = *it;
    pending_.erase(it);
    delivered_.Invoke(found);
}

void GameNotificationsManager::OnDestroy() {
    // Unsubscribed first, because the event belongs to the platform released on the next line.
    // With no platform left, later focus changes are ignored.
    if (platform_) platform_->NotificationReceived().Remove(this, &GameNotificationsManager::OnNotificationReceived);
    platform_.reset();
    inForeground_ = false;
    SingletonFreeAlive<GameNotificationsManager>::OnDestroy();
}

}  // namespace game
