#pragma once
// Analytics record: A ship was unlocked (no sender yet).
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogShipUnlocked {
    EventLogShipUnlocked() = default;
    EventLogShipUnlocked(std::string itemsName, std::string unlockWay) : itemsName(std::move(itemsName)), unlockWay(std::move(unlockWay)) {}

    std::string itemsName;
    std::string unlockWay;
};

}  // namespace game
