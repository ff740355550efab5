#pragma once
// Analytics record: A ship was upgraded (no sender yet).
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogShipUpgraded {
    EventLogShipUpgraded() = default;
    EventLogShipUpgraded(std::string itemsName, std::string currency) : itemsName(std::move(itemsName)), currency(std::move(currency)) {}

    std::string itemsName;
    std::string currency;
};

}  // namespace game
