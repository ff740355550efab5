#pragma once
// Analytics record: A currency amount changed by less than 0.
// Every field is text; Tracking::LogEvent sends it (an empty field is left out of the event).
#include <string>
#include <utility>

namespace game {

struct EventSpendEarnVirtualCurrency {
    EventSpendEarnVirtualCurrency() = default;
    EventSpendEarnVirtualCurrency(std::string itemsName, std::string value, std::string location, std::string gameMode, std::string level) : itemsName(std::move(itemsName)), value(std::move(value)), location(std::move(location)), gameMode(std::move(gameMode)), level(std::move(level)) {}

    std::string itemsName;
    std::string value;
    std::string location;
    std::string gameMode;
    std::string level;
};

}  // namespace game
