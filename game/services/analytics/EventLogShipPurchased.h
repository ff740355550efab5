#pragma once
// Analytics record: A ship was bought (no sender yet).
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventLogShipPurchased {
    EventLogShipPurchased() = default;
    EventLogShipPurchased(std::string itemsName, std::string location, std::string currency) : itemsName(std::move(itemsName)), location(std::move(location)), currency(std::move(currency)) {}

    std::string itemsName;
    std::string location;
    std::string currency;
};

}  // namespace game
