#pragma once
// Saves the pending notifications when the game goes to the background and reads them back
// when it returns.
#include <memory>
#include <optional>
#include <vector>

namespace game {

class IGameNotification;
class IGameNotificationsPlatform;
class PendingNotification;

class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    // False (logged) when they could not be saved.
    virtual bool Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) = 0;
    // The saved notifications, made through the platform; nothing when there is no saved file.
    virtual std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(
        IGameNotificationsPlatform& platform) = 0;
};

}  // namespace game
