#pragma once
// The notification manager's saved pending notifications, "notifications.bin" in the
// persistent data folder, little-endian:
//
//   version uint8 (0, ignored on reading), count int32, then per record:
//   hasId uint8 (0/1) [id int32], title, body, subtitle, group (strings),
//   hasBadge uint8 (0/1) [badge int32], deliveryTicks int64 (local-clock ticks)
//
// A string is its UTF-8 byte count as an unsigned LEB128 (7 bits a byte, high bit "more"),
// then the bytes. The file is written to a temporary sibling and renamed over the old one.
// Reading checks every count and length against what the file holds: a short, long-promising
// or garbled file is reported in one error line and reads as no file. At most kMaxPending
// notifications are read back: of a longer list the soonest are kept (the rest logged once).
#include "game/services/notifications/IPendingNotificationsSerializer.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace game {

class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 0;
    // The smallest record: flags, four empty strings and the ticks.
    static constexpr std::size_t kMinRecordSize = 1 + 4 + 1 + 8;
    static constexpr std::size_t kMaxPending = 64;
    // A list of kMaxPending reminders is a few kilobytes; a bigger file is no list of ours.
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

    explicit DefaultSerializer(std::filesystem::path filename) : filename_(std::move(filename)) {}

    bool Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) override;
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(
        IGameNotificationsPlatform& platform) override;

    // The file's bytes for a list (what Serialize writes).
    static std::string Encode(const std::vector<std::shared_ptr<PendingNotification>>& notifications);

    const std::filesystem::path& filename() const { return filename_; }

private:
    std::filesystem::path filename_;
};

}  // namespace game
